#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

/// The strike a surviving enemy sends to the crystal: one arc at _speed units a second; the
/// landing costs the player hit points.
class DamageEnemyEffect : public engine::Behaviour {
public:
    float _speed = 5.f;
    void OnPlay(const engine::Vector3& target, int level, int rank);

protected:
    void OnDestroy() override;
};
