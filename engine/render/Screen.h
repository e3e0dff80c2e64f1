#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// The drawing surface's size in pixels. Screen coordinates everywhere in the engine are pixels
/// of this surface with the origin at the lower-left corner and y growing upwards. The layout is
/// authored against a 1280 x 720 reference frame; the helpers map between the two by scaling
/// each axis. Headless runs keep the reference size.
class Screen {
public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;

    static int width() { return _width; }
    static int height() { return _height; }
    static float aspect() { return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.f; }
    /// Sizes below 1 are clamped to 1 so aspect and scales stay finite.
    static void SetResolution(int width, int height);

    /// A point of the 1280 x 720 reference frame (lower-left origin) in screen pixels.
    static Vector2 FromReference(const Vector2& p);
    /// A screen pixel position in the reference frame.
    static Vector2 ToReference(const Vector2& p);

    static void Reset() { SetResolution(kReferenceWidth, kReferenceHeight); }

private:
    static inline int _width = kReferenceWidth;
    static inline int _height = kReferenceHeight;
};

}  // namespace engine
