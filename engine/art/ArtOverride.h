#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/art/ArtImage.h"
#include "engine/math/Vector.h"

namespace engine {

/// Lets the art set stand in for painted pictures where they are drawn: a resolver maps a
/// painted sprite's name (a hero's icon, a map's picture) to a picture of the set, and the
/// interface images and backdrops draw that instead, cropped to the painted picture's shape.
/// Nothing is decoded until something draws it; without a resolver nothing changes.
class ArtOverride {
public:
    using Resolver = std::function<ArtImagePtr(const std::string& spriteName)>;
    static void SetResolver(Resolver resolver);
    /// The sprite to draw for `sprite` and, through `uv`, the part of it to show (0..1, top-left
    /// origin); `sprite` itself when nothing replaces it.
    static const Sprite* Replace(const Sprite* sprite, Vector4& uv);

private:
    static inline Resolver _resolver;
    static inline std::unordered_map<uint64_t, ArtImagePtr> _bySprite;
};

}  // namespace engine
