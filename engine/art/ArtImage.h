#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture of the art set that is decoded the first time something draws it, then kept: a
/// headless run that never draws never pays for decoding. Shared by everyone who shows the same
/// file in the same team colour (ArtLibrary hands them out).
class ArtImage {
public:
    struct Look {
        /// World units per image pixel for world sprites; the interface ignores it.
        float pixelsPerUnit = 100.f;
        /// 0..1 from the lower-left corner.
        Vector2 pivot{0.5f, 0.5f};
        /// Magenta team pixels become this colour; alpha 0 keeps the picture's own colours.
        Color team = Color::Clear();
        /// Keep only the part with visible pixels (the set's frames are mostly empty canvas);
        /// canvas() and trim() still place it on the whole canvas.
        bool trim = false;
        /// The point (0..1 from the top-left) that a cropped stand-in keeps in the middle of its
        /// frame as far as the picture reaches: the part worth showing of a picture cut to
        /// another shape.
        Vector2 focus{0.5f, 0.5f};
    };

    ArtImage(std::filesystem::path file, Look look) : _file(std::move(file)), _look(look) {}

    const std::filesystem::path& file() const { return _file; }
    const Look& look() const { return _look; }
    /// The sprite, decoding on first call; nullptr when the file cannot be read (logged once).
    const SpritePtr& Get() const;
    bool decoded() const { return _tried; }
    /// The picture's whole canvas in pixels and, within it (top-left origin, pixels), the part
    /// the sprite holds; both valid once Get has decoded it. Untrimmed, they are the same.
    Vector2 canvas() const { return _canvas; }
    Vector4 trim() const { return _trim; }

private:
    std::filesystem::path _file;
    Look _look;
    mutable SpritePtr _sprite;
    mutable bool _tried = false;
    mutable Vector2 _canvas{0.f};
    mutable Vector4 _trim{0.f};
};

using ArtImagePtr = std::shared_ptr<const ArtImage>;

}  // namespace engine
