/*
 * Looks up the art for a painted sprite, remembers the answer by sprite id, and works out the
 * centred crop that fits.
 */
#include "engine/art/ArtOverride.h"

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
    // A null answer is kept too, so the resolver is asked once per sprite id.
    if (it == _bySprite.end()) it = _bySprite.emplace(sprite->id, _resolver(sprite->name)).first;
    const Sprite* art = it->second ? it->second->Get().get() : nullptr;
    if (!art || art->width() <= 0 || art->height() <= 0 || sprite->width() <= 0 || sprite->height() <= 0) return sprite;
    // Cover: keep the painted picture's shape and show the middle of the art that fills it.
    const float want = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const float have = static_cast<float>(art->width()) / static_cast<float>(art->height());
    // Wider art loses its sides: 200x100 art for a 100x100 sprite gives w = 0.5 and shows u from
    // 0.25 to 0.75.
    if (have > want) {
        float w = want / have;
        uv.x = 0.5f - w * 0.5f;
        uv.z = 0.5f + w * 0.5f;
    } else if (have < want) {
        float h = have / want;
        uv.y = 0.5f - h * 0.5f;
        uv.w = 0.5f + h * 0.5f;
    }
    return art;
}

}  // namespace engine
