/*
 * Keeps a shared registry of sprites by name and fills it with the built-in shapes. Add and Get
 * work on one static map, and a second list remembers which missing names were already reported.
 * AddBuiltins registers painters, not pixels.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void SpriteAtlas::Add(const SpritePtr& sprite) {
    if (!sprite || sprite->name.empty()) {
        Log::Error("SpriteAtlas: a sprite needs a name");
        return;
    }
    // A later sprite with the same name replaces the earlier one; holders of the old pointer keep
    // it alive.
    _sprites[sprite->name] = sprite;
}

SpritePtr SpriteAtlas::Get(const std::string& name) {
    auto it = _sprites.find(name);
    if (it != _sprites.end()) return it->second;
    // Each missing name is logged once until Clear, so a lookup repeated every frame does not
    // flood the log. Callers must handle the null result.
    if (std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
        _warned.push_back(name);
        Log::Warn("SpriteAtlas: no sprite named '{}'", name);
    }
    return nullptr;
}

bool SpriteAtlas::Has(const std::string& name) { return _sprites.count(name) > 0; }

std::vector<std::string> SpriteAtlas::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : _sprites) out.push_back(k);
    return out;
}

void SpriteAtlas::Clear() {
    _sprites.clear();
    // Forgotten too, so names missing after a reload are reported again.
    _warned.clear();
}

void SpriteAtlas::AddBuiltins() {
    // "pixel" marks the whole set as present, so repeated calls do nothing until Clear.
    if (Has("pixel")) return;
    // Painted when first drawn: a headless run draws none of them.
    using Paint = void (*)(ImageBuffer&);
    // paint is a plain function pointer, so the stored closure holds no reference to this scope.
    auto add = [](const char* name, int w, int h, Paint paint, Vector4 border = Vector4(0.f), std::vector<Vector2> outline = {}) {
        Add(MakeDeferredSprite(
            name, w, h,
            [w, h, paint] {
                ImageBuffer img(w, h);
                paint(img);
                return img;
            },
            border, 100.f, {0.5f, 0.5f}, std::move(outline)));
    };
    add("pixel", 4, 4, [](ImageBuffer& img) { img.Clear(Color::White()); });
    // The margin of 14 exceeds the radius of 12, so the corners keep their shape when the middle
    // stretches.
    add("rounded", 48, 48, [](ImageBuffer& img) { img.FillRoundedRect(0, 0, 48, 48, 12, Color::White()); }, Vector4(14.f),
        RoundedRectOutline(0, 0, 48, 48, 12, 48, 48));
    add("roundedOutline", 48, 48, [](ImageBuffer& img) { img.StrokeRoundedRect(0, 0, 48, 48, 12, 3, Color::White()); }, Vector4(14.f));
    // Radius 31 around 32 spans 1 to 63, which is the 62-pixel box given to the outline.
    add("circle", 64, 64, [](ImageBuffer& img) { img.FillCircle(32, 32, 31, Color::White()); }, Vector4(0.f),
        RoundedRectOutline(1, 1, 62, 62, 31, 64, 64));
    // No outline: a ring has a hole and the star below is concave, while outlines must be convex.
    add("ring", 64, 64, [](ImageBuffer& img) { img.StrokeCircle(32, 32, 31, 6, Color::White()); });
    add("star", 64, 64, [](ImageBuffer& img) { img.FillStar(32, 34, 31, 13, 5, Color::White()); });
    add("bar", 32, 16, [](ImageBuffer& img) { img.FillRoundedRect(0, 0, 32, 16, 8, Color::White()); }, Vector4(8.f, 0.f, 8.f, 0.f));
    // Discs of radius 31 down to 10 overlap, so alpha builds from 0.06 at the rim to about 0.39 in
    // the middle.
    add("shadow", 64, 64, [](ImageBuffer& img) {
        for (int i = 0; i < 8; ++i) img.FillCircle(32, 32, 31.f - i * 3.f, Color(0, 0, 0, 0.06f));
    });
    add("cell", 64, 64, [](ImageBuffer& img) { img.FillRoundedRect(2, 2, 60, 60, 9, Color::White()); }, Vector4(12.f),
        RoundedRectOutline(2, 2, 60, 60, 9, 64, 64));
}

}  // namespace engine
