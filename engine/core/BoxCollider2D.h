#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

/// An axis-aligned box in the x-y plane.
struct Bounds2D {
    Vector2 min{0.f};
    Vector2 max{0.f};
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};

/// A 2D box on its object's x-y plane: `offset` is the box centre and `size` its extent in local
/// units. Only the bounds are modelled (no physics); rotation is ignored, so the box stays
/// axis-aligned.
class BoxCollider2D : public Component {
public:
    Vector2 offset{0.f, 0.f};
    Vector2 size{1.f, 1.f};

    /// World bounds from the object's position and world scale (a negative scale mirrors, it
    /// never turns the box inside out).
    Bounds2D bounds() const;
};

}  // namespace engine
