#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

/// A plane as a unit normal and a signed distance: points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;

    Plane() = default;
    /// The plane through `point` facing `inNormal` (normalised here).
    Plane(const Vector3& inNormal, const Vector3& point);
    Plane(const Vector3& inNormal, float d);

    /// Signed distance of a point (positive on the normal's side).
    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.f; }
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }

    /// Intersects the ray with the plane. True when the ray meets it at or ahead of its origin;
    /// `enter` is then the distance along the ray. A ray parallel to the plane never hits
    /// (enter = 0); a plane behind the origin gives false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
