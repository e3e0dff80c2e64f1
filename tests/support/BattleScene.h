#pragma once
// Header only: the drawing benchmarks build the same scene without the test support library.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ct::test {

/// A battle made of engine pieces only, for the renderer's tests and benchmarks: the 8 x 8 board
/// and the bench slots, units in the two rows nearest each side (the player's half first, facing
/// the enemy) with hit point and mana bars, and a heads-up bar with rich text.
class BattleScene {
public:
    enum Parts { kBoard = 1, kUnits = 2, kBars = 4, kHud = 8, kAll = 15 };
    /// Each unit's look on its object: by default a painted token with a glyph.
    using Dress = std::function<void(engine::GameObject* unit, int index)>;

    /// Builds the camera and the parts asked for (in an empty world, built-in sprites added).
    /// Fills `units` with the unit objects when given.
    static engine::Camera* Build(int unitCount, int parts = kAll, const Dress& dress = {},
                                 std::vector<engine::GameObject*>* units = nullptr) {
        using namespace engine;
        SpriteAtlas::AddBuiltins();
        Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->SetFieldOfView(51.f);
        cam->FrameBoard();
        const Quaternion flat = Mathf::Euler({90.f, 0.f, 0.f});
        const Quaternion facing = cam->transform()->rotation();
        if (parts & kBoard) {
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 8; ++y)
                    Sprite("cell", {-3.5f + y, 0.f, -3.5f + x}, flat, {1.5f, 1.5f, 1.f},
                           (x + y) % 2 ? Color::FromBytes(200, 208, 196) : Color::FromBytes(222, 226, 214), 0);
            for (int i = 0; i < 5; ++i) Sprite("cell", {-4.f + 2.f * i, 0.f, -5.f}, flat, {1.4f, 1.4f, 1.f}, Color::Gray(), 0);
        }
        const char* glyphs[] = {"⚔", "➶", "☠", "✦", "♛", "⚕", "✚", "⚡"};
        const int half = (unitCount + 1) / 2;
        for (int i = 0; i < unitCount; ++i) {
            const bool player = i < half;
            const int k = player ? i : i - half;
            const int row = player ? k / 8 : 7 - k / 8;
            const Vector3 at(-3.5f + static_cast<float>(k % 8), 0.f, -3.5f + static_cast<float>(row));
            if (parts & kBars) {
                Sprite("bar", at + Vector3(0, 0.85f, 0), facing, {2.5f, 1.f, 1.f}, Color(0.1f, 0.1f, 0.1f, 0.9f), 10);
                Sprite("pixel", at + Vector3(-0.1f, 0.85f, 0), facing, {15.f, 2.5f, 1.f}, Color::Green(), 11);
                Sprite("pixel", at + Vector3(-0.2f, 0.75f, 0), facing, {10.f, 1.5f, 1.f}, Color::Blue(), 11);
            }
            if (!(parts & kUnits)) continue;
            GameObject* unit = GameObject::Create("Unit");
            unit->transform()->SetPosition(at);
            unit->transform()->SetEulerAngles({0.f, player ? 0.f : 180.f, 0.f});
            if (units) units->push_back(unit);
            if (dress) {
                dress(unit, i);
                continue;
            }
            auto* m = unit->AddComponent<ModelRenderer>();
            m->SetColor(player ? Color::FromBytes(84, 132, 210) : Color::FromBytes(196, 84, 84));
            m->SetBorderColor(Color::FromBytes(250, 210, 90));
            m->SetGlyph(glyphs[i % 8]);
        }
        if (parts & kHud) Hud();
        return cam;
    }

private:
    static void Sprite(const char* sprite, const engine::Vector3& at, const engine::Quaternion& rot, engine::Vector3 scale,
                       engine::Color c, int order) {
        engine::GameObject* go = engine::GameObject::Create(sprite);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(rot);
        go->transform()->SetLocalScale(scale);
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::SpriteAtlas::Get(sprite));
        sr->SetColor(c);
        sr->SetSortingOrder(order);
    }

    static void Hud() {
        using namespace engine;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* bar = GameObject::CreateUI("Top", canvas->transform());
        bar->rectTransform()->anchorMin = {0, 1};
        bar->rectTransform()->anchorMax = {1, 1};
        bar->rectTransform()->pivot = {0.5f, 1};
        bar->rectTransform()->sizeDelta = {-24, 64};
        auto* img = bar->AddComponent<Image>();
        img->SetSprite(SpriteAtlas::Get("rounded"));
        img->SetType(Image::Type::Sliced);
        img->SetColor(Color::FromBytes(28, 34, 46, 230));
        GameObject* label = GameObject::CreateUI("Round", bar->transform());
        label->rectTransform()->StretchFull();
        label->AddComponent<Text>()->SetText("Round <color=#f2b441>3</color>/10  Battle");
    }
};

}  // namespace ct::test
