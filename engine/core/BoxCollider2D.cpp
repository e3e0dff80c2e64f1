/*
 * Derives a collider's world box from its object's position and scale.
 */
#include "engine/core/BoxCollider2D.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"

namespace engine {

Bounds2D BoxCollider2D::bounds() const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector2 s(scale.x, scale.y);
    Vector3 p = t->position();
    Vector2 center = Vector2(p.x, p.y) + offset * s;
    // Size 2 at scale -3 gives half 3, keeping min below max.
    Vector2 half = glm::abs(size * s) * 0.5f;
    return {center - half, center + half};
}

}  // namespace engine
