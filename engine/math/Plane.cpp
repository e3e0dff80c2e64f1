/*
 * Builds planes with a unit normal, using straight up in place of a zero one, and solves the plane
 * equation along a ray.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(const Vector3& inNormal, const Vector3& point) {
    float len = glm::length(inNormal);
    normal = len > 0.f ? inNormal / len : Vector3(0.f, 1.f, 0.f);
    distance = -glm::dot(normal, point);
}

Plane::Plane(const Vector3& inNormal, float d) {
    float len = glm::length(inNormal);
    normal = len > 0.f ? inNormal / len : Vector3(0.f, 1.f, 0.f);
    distance = d;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float denom = glm::dot(ray.direction, normal);
    float num = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(denom) < 1e-7f) {
        enter = 0.f;
        return false;
    }
    // From height 10 straight down onto y = 0, denom is -1, num is -10 and enter is 10.
    enter = num / denom;
    return enter >= 0.f;
}

}  // namespace engine
