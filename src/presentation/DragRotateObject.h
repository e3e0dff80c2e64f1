#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

/// Turns a model about its local y axis while the pointer drags over this element:
/// -(horizontal drag in pixels x m_speed) degrees.
class DragRotateObject : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    engine::Transform* Target() const { return m_target.Get(); }
    void SetTarget(engine::Transform* t) { m_target = t; }
    float m_speed = 1.f;

    void OnBeginDrag(engine::PointerEventData& e) override { (void)e; }
    void OnDrag(engine::PointerEventData& e) override;
    /// The turn for a horizontal drag of dx pixels (nothing without a target).
    void RotateBy(float dx);

private:
    engine::Ref<engine::Transform> m_target;
};
