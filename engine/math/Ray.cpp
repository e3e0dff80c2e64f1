/*
 * Normalises a ray's direction, guarding against division by a zero length.
 */
#include "engine/math/Ray.h"

namespace engine {

Ray::Ray(const Vector3& o, const Vector3& d) : origin(o) {
    float len = glm::length(d);
    direction = len > 0.f ? d / len : Vector3(0.f);
}

}  // namespace engine
