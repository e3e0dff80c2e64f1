#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

/// Spins its object about its local axes: Rotation x m_Speed degrees per second of game time.
/// Nothing but the picture shows the turn, so it is brought up to date when a picture is made.
class RotateObject : public engine::Behaviour {
public:
    const engine::Vector3& Rotation() const { return m_Rotation; }
    void SetRotation(const engine::Vector3& r) { m_Rotation = r; }
    float m_Speed = 1.f;

protected:
    void OnEnable() override;
    void OnWillDraw() override;

private:
    engine::Vector3 m_Rotation{0.f};
    float _turnedTo = 0.f;  // the game time the turn is up to; it turns only while active
};
