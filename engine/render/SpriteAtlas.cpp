#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void SpriteAtlas::Add(const SpritePtr& sprite) {
    if (!sprite || sprite->name.empty()) {
        Log::Error("SpriteAtlas: a sprite needs a name");
        return;
    }
    _sprites[sprite->name] = sprite;
}

SpritePtr SpriteAtlas::Get(const std::string& name) {
    auto it = _sprites.find(name);
    if (it != _sprites.end()) return it->second;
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
    _warned.clear();
}

void SpriteAtlas::AddBuiltins() {
    if (Has("pixel")) return;
    const Color white = Color::White();
    Add(MakeSprite("pixel", ImageBuffer(4, 4, white)));
    {
        ImageBuffer img(48, 48);
        img.FillRoundedRect(0, 0, 48, 48, 12, white);
        Add(MakeSprite("rounded", std::move(img), Vector4(14.f), 100.f, {0.5f, 0.5f},
                       RoundedRectOutline(0, 0, 48, 48, 12, 48, 48)));
    }
    {
        ImageBuffer img(48, 48);
        img.StrokeRoundedRect(0, 0, 48, 48, 12, 3, white);
        Add(MakeSprite("roundedOutline", std::move(img), Vector4(14.f)));
    }
    {
        ImageBuffer img(64, 64);
        img.FillCircle(32, 32, 31, white);
        Add(MakeSprite("circle", std::move(img), Vector4(0.f), 100.f, {0.5f, 0.5f}, RoundedRectOutline(1, 1, 62, 62, 31, 64, 64)));
    }
    {
        ImageBuffer img(64, 64);
        img.StrokeCircle(32, 32, 31, 6, white);
        Add(MakeSprite("ring", std::move(img)));
    }
    {
        ImageBuffer img(64, 64);
        img.FillStar(32, 34, 31, 13, 5, white);
        Add(MakeSprite("star", std::move(img)));
    }
    {
        ImageBuffer img(32, 16);
        img.FillRoundedRect(0, 0, 32, 16, 8, white);
        Add(MakeSprite("bar", std::move(img), Vector4(8.f, 0.f, 8.f, 0.f)));
    }
    {
        ImageBuffer img(64, 64);
        for (int i = 0; i < 8; ++i) img.FillCircle(32, 32, 31.f - i * 3.f, Color(0, 0, 0, 0.06f));
        Add(MakeSprite("shadow", std::move(img)));
    }
    {
        ImageBuffer img(64, 64);
        img.FillRoundedRect(2, 2, 60, 60, 9, white);
        Add(MakeSprite("cell", std::move(img), Vector4(12.f), 100.f, {0.5f, 0.5f}, RoundedRectOutline(2, 2, 60, 60, 9, 64, 64)));
    }
}

}  // namespace engine
