#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// A half line: an origin and a unit direction.
struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};
    Ray() = default;
    /// The direction is normalised; a zero direction stays zero (such a ray hits nothing).
    Ray(const Vector3& o, const Vector3& d);
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
