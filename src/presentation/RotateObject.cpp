#include "presentation/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void RotateObject::OnEnable() { _turnedTo = engine::Time::time(); }

void RotateObject::OnWillDraw() {
    const float now = engine::Time::time();
    engine::Vector3 step = m_Rotation * m_Speed * (now - _turnedTo);
    _turnedTo = now;
    if (step == engine::Vector3(0.f)) return;
    // About the object's own axes: the step composes on the right of its rotation.
    engine::Transform* t = transform();
    t->SetLocalRotation(glm::normalize(t->localRotation() * engine::Mathf::Euler(step)));
}
