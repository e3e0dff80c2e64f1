#pragma once
#include <string>

#include "board/Direction.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"

class CellPoint;
class Hero;
class UnitAnimator;

/// The combat behaviour of a unit. Its state is the per-frame step it has installed (search,
/// pre-search, jump, pre-attack, attack, die); the hero drives OnUpdate while it stands on the
/// board in a battle. Concrete behaviours: PlayerNear, PlayerArcher, EnemyNear, EnemyArcher.
class Entity : public engine::Component {
public:
    using UpdateFn = void (Entity::*)();

    static inline float PreAttackTime = 0.1f;
    static inline float DelayTimeSearch = 0.5f;
    float Speed = 6.f;
    float SpeedBulletConfig = 5.f;
    float DelayAttackTime = 0.3f;  // kept for the editor; no rule reads it

    engine::Vector2Int Point() const { return _point; }
    engine::Transform* Model();
    UnitAnimator* Animator();
    CellPoint* CellTarget() const { return _cellTarget.Get(); }
    ::Hero* Hero();
    bool Dying() const { return _dying; }
    bool IsBullet() const { return _isBullet; }

    virtual ::EntityType EntityType() const { return ::EntityType::None; }
    virtual ::HeroType HeroType() const { return ::HeroType::None; }
    /// Not dying and the phase is Battle.
    bool CanSearch() const;
    bool Attacking() const { return _updateCallback == &Entity::UpdateAttack; }
    bool PreAttacking() const { return _updateCallback == &Entity::UpdatePreAttack; }
    bool Skilling() const { return _updateCallback == &Entity::UpdateSkill; }
    bool Stuning() const { return _updateCallback == &Entity::UpdateStun; }
    /// The installed per-frame step (tests and the dump compare it with the Update* members).
    UpdateFn UpdateCallback() const { return _updateCallback; }
    /// The node's text form "x_y".
    std::string ToString() const;

    virtual void OnStart() {}
    /// Runs the installed per-frame step.
    virtual void OnUpdate();
    /// Stops the unit's tweens.
    virtual void Destroy();
    /// Idle trigger.
    virtual void OnStand();
    virtual void OnDamage(int damage) { (void)damage; }
    /// Attack trigger; the new attack has not dealt its hit yet.
    virtual void OnAttack();
    virtual void UpdateAttack() {}
    virtual void OnPreAttack() {}
    virtual void UpdatePreAttack() {}
    virtual void DoAttacked() {}
    /// Frees the cell, plays the death trigger, hides the unit.
    virtual void OnDie();
    virtual void UpdateDie() {}
    virtual void OnSearch() {}
    virtual void OnPreSearch() {}
    virtual void OnJump(CellPoint* cellTarget) { (void)cellTarget; }
    virtual void UpdateSearch() {}
    virtual void UpdatePreSearch() {}
    virtual void UpdateJump() {}
    virtual void OnSkill() {}
    virtual void UpdateSkill() {}
    virtual void OnStun() {}
    virtual void UpdateStun() {}

    void SetUpdate(UpdateFn callback) { _updateCallback = callback; }
    /// Placed by the board: jumps (0.5 s arc) or moves there at once, then faces its side's way.
    void SetPosition(const engine::Vector3& position, engine::Vector2Int point, bool isJump);
    /// Turns the model to minus the direction's angle about the vertical axis.
    void SetAngle(Direction direction);
    void LookAtTarget(engine::Vector2Int node);
    /// Jump time for a distance in cells: distance / Speed within 0.3..1 s.
    float DurationJunp(float distance) const;
    /// Projectile time for a world distance: distance / SpeedBulletConfig within 0.2..1 s.
    float SpeedBullet(float distance) const;
    /// Alive again, no target, shown, idle; the installed step is kept.
    void OnReset();

    /// The do-nothing step every unit starts with.
    void UpdateIdle() {}

protected:
    void OnDestroy() override { Destroy(); }
    void FireTrigger(int id);

    engine::Vector2Int _point;
    engine::Ref<engine::Transform> _model;
    engine::Ref<UnitAnimator> _animator;
    engine::Ref<CellPoint> _cellTarget;
    engine::Ref<::Hero> _hero;
    bool _dying = false;
    UpdateFn _updateCallback = &Entity::UpdateIdle;
    bool _isBullet = false;
};
