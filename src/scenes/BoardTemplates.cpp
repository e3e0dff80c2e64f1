/*
 * Makes the two cell prefabs; each build creates a CellPoint object with a flat sprite child
 * scaled to nearly one unit. The darker look is computed from the plain one once and then shared
 * through the sprite atlas.
 */
#include "scenes/BoardTemplates.h"

#include "board/CellPoint.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kCellFill = 0.94f;  // a thin gap shows the grid

// The second look is the first one a shade darker, so the board reads as a checkerboard
// under any state tint.
engine::SpritePtr CellSprite(bool alternate) {
    engine::SpriteAtlas::AddBuiltins();
    engine::SpritePtr base = engine::SpriteAtlas::Get("cell");
    // Without a base sprite the result is null, and the cell is built with an empty renderer.
    if (!alternate || !base) return base;
    if (engine::SpriteAtlas::Has("cellAlt")) return engine::SpriteAtlas::Get("cellAlt");
    // Works on a copy, so the plain cell keeps its colours.
    engine::ImageBuffer img = base->image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            engine::Color c = img.GetPixel(x, y);
            // A channel of 0.5 becomes 0.4; alpha is kept so the cell's outline stays the same.
            img.SetPixel(x, y, {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a});
        }
    engine::SpritePtr alt = engine::MakeSprite("cellAlt", std::move(img), base->border, base->pixelsPerUnit);
    engine::SpriteAtlas::Add(alt);
    return alt;
}

// The build function keeps the name as a bare pointer, so callers must pass a string that outlives
// the prefab, such as a literal.
engine::Prefab Cell(const char* name, bool alternate) {
    return {name, [name, alternate] {
                auto* go = engine::GameObject::Create(name);
                go->AddComponent<::CellPoint>();
                auto* spriteGo = engine::GameObject::Create("Sprite", go->transform());
                spriteGo->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});  // flat on the ground
                auto* sprite = spriteGo->AddComponent<engine::SpriteRenderer>();
                engine::SpritePtr look = CellSprite(alternate);
                // A sprite two units wide gets scale 0.47 and so covers 0.94 units; the width test
                // also prevents a division by zero.
                if (look && look->size().x > 0.f) spriteGo->transform()->SetLocalScale(engine::Vector3(kCellFill / look->size().x));
                sprite->SetSprite(std::move(look));
                return go;
            }};
}

}  // namespace

engine::Prefab BoardTemplates::CellPoint() { return Cell("CellPoint", false); }
engine::Prefab BoardTemplates::CellPoint2() { return Cell("CellPoint2", true); }
