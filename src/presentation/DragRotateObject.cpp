/*
 * Turns horizontal pointer travel into rotation of the target; normalising after each product
 * keeps rounding from building up in the quaternion.
 */
#include "presentation/DragRotateObject.h"

#include "engine/math/Mathf.h"

void DragRotateObject::OnDrag(engine::PointerEventData& e) { RotateBy(e.delta.x); }

void DragRotateObject::RotateBy(float dx) {
    engine::Transform* t = m_target.Get();
    if (!t) return;
    t->SetLocalRotation(glm::normalize(t->localRotation() * engine::Mathf::Euler({0.f, -dx * m_speed, 0.f})));
}
