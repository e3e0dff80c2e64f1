#include "scenes/BoardTemplates.h"

#include "board/CellPoint.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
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

// Over painted ground a cell is a pane of glass: a clear rim and a faint fill, so the terrain
// shows through while the state tint (which multiplies both) still reads from across the board.
// A dark edge round the rim keeps the grid visible on pale ground (snow, sand). The alternate
// pane is fainter for the checkerboard.
engine::SpritePtr GlassCellSprite(bool alternate) {
    const char* name = alternate ? "cellGlassAlt" : "cellGlass";
    if (engine::SpriteAtlas::Has(name)) return engine::SpriteAtlas::Get(name);
    // Painted when the board is first drawn: a headless match only needs its size.
    auto paint = [alternate] {
        engine::ImageBuffer img(64, 64);
        img.StrokeRoundedRect(1, 1, 62, 62, 11, 2, engine::Color(0.f, 0.f, 0.f, 0.5f));
        img.FillRoundedRect(3, 3, 58, 58, 9, engine::Color(1.f, 1.f, 1.f, alternate ? 0.16f : 0.3f));
        img.StrokeRoundedRect(3, 3, 58, 58, 9, 3, engine::Color(1.f, 1.f, 1.f, 0.85f));
        return img;
    };
    engine::SpritePtr glass = engine::MakeDeferredSprite(name, 64, 64, paint, engine::Vector4(12.f), 100.f);
    engine::SpriteAtlas::Add(glass);
    return glass;
}

engine::Prefab Cell(const char* name, bool alternate, bool overGround) {
    return {name, [name, alternate, overGround] {
                auto* go = engine::GameObject::Create(name);
                go->AddComponent<::CellPoint>();
                auto* spriteGo = engine::GameObject::Create("Sprite", go->transform());
                spriteGo->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});  // flat on the ground
                auto* sprite = spriteGo->AddComponent<engine::SpriteRenderer>();
                engine::SpritePtr look = BoardTemplates::CellLook(alternate, overGround);
                if (look && look->size().x > 0.f) spriteGo->transform()->SetLocalScale(engine::Vector3(kCellFill / look->size().x));
                sprite->SetSprite(std::move(look));
                return go;
            }};
}

}  // namespace

engine::SpritePtr BoardTemplates::CellLook(bool alternate, bool overGround) {
    return overGround ? GlassCellSprite(alternate) : CellSprite(alternate);
}

engine::Prefab BoardTemplates::CellPoint(bool overGround) { return Cell("CellPoint", false, overGround); }
engine::Prefab BoardTemplates::CellPoint2(bool overGround) { return Cell("CellPoint2", true, overGround); }
