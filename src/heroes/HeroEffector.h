#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

/// Attack, bullet and impact effects of a model, for animation events.
class HeroEffector : public engine::Behaviour {
public:
    engine::Prefab _effectAttack;
    engine::Prefab _effectImpact;
    engine::Prefab _effectBullet;
    engine::Prefab _effectLevelUp;
    engine::Ref<engine::Transform> _posAttack;
    engine::Ref<engine::Transform> _posBullet;

    /// Muzzle effect at the attack anchor, then a 1 s bullet to targetPos with an impact there
    /// (or the impact at once when there is no bullet).
    void Attack(const engine::Vector3& targetPos);
    void LevelUp() {}

protected:
    void OnDestroy() override;
};
