#include "engine/art/ArtOverride.h"

#include <algorithm>

namespace engine {

void ArtOverride::SetResolver(Resolver resolver) {
    // The remembered answers came from the old resolver, so they go with it.
    _resolver = std::move(resolver);
    _bySprite.clear();
}

const Sprite* ArtOverride::Replace(const Sprite* sprite, Vector4& uv) {
    uv = {0.f, 0.f, 1.f, 1.f};
    if (!_resolver || !sprite) return sprite;
    auto it = _bySprite.find(sprite->id);
    if (it == _bySprite.end()) it = _bySprite.emplace(sprite->id, _resolver(sprite->name)).first;
    const Sprite* art = it->second ? it->second->Get().get() : nullptr;
    if (!art || art->width() <= 0 || art->height() <= 0 || sprite->width() <= 0 || sprite->height() <= 0) return sprite;
    // Cover: keep the painted picture's shape and show the part of the art around its focus
    // that fills it, never running past the art's edge.
    const float want = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const float have = static_cast<float>(art->width()) / static_cast<float>(art->height());
    const Vector2 focus = it->second->look().focus;
    auto window = [](float centre, float size, float& from, float& to) {
        from = std::clamp(centre - size * 0.5f, 0.f, 1.f - size);
        to = from + size;
    };
    if (have > want) window(focus.x, want / have, uv.x, uv.z);
    else if (have < want) window(focus.y, have / want, uv.y, uv.w);
    return art;
}

}  // namespace engine
