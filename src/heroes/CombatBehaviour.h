#pragma once
#include "engine/core/Ref.h"
#include "heroes/Enemy.h"
#include "heroes/Player.h"

class CellPoint;

/// The one fighting design the four concrete behaviours share: search, pre-search, jump,
/// pre-attack and attack, for either side (Side is Player or Enemy), melee or ranged.
template <class Side, bool Ranged>
class CombatBehaviour : public Side {
public:
    void OnStart() override;
    void OnAttack() override;
    void UpdateAttack() override;
    void OnPreAttack() override;
    void UpdatePreAttack() override;
    void DoAttacked() override;
    void OnSearch() override;
    void OnPreSearch() override;
    void OnJump(CellPoint* cellTarget) override;
    void UpdatePreSearch() override;

    float PreAttackTimeLeft() const { return _preAttackTime; }
    float AttackTime() const { return _attackTime; }
    float BulletTimeValue() const { return _bulletTime; }
    float AccTime() const { return _accTime; }
    float RemainTime() const { return _remainTime; }
    /// Where projectiles leave (ranged units).
    engine::Transform* BulletPos() const { return _bulletPos.Get(); }

protected:
    float _preAttackTime = 0.f;
    float _attackTime = 0.f;
    float _bulletTime = 0.f;
    float _accTime = 0.f;
    float _remainTime = 0.f;
    engine::Ref<engine::Transform> _bulletPos;

private:
    void FindBulletPos();
    void OnJumpLanded(CellPoint* destination);
    void LaunchProjectile();
};

extern template class CombatBehaviour<Player, false>;
extern template class CombatBehaviour<Player, true>;
extern template class CombatBehaviour<Enemy, false>;
extern template class CombatBehaviour<Enemy, true>;
