/*
 * Gives combat units their shared base: cached component lookups, animation triggers, placement,
 * facing and death. OnUpdate runs whichever member function SetUpdate last installed, so that
 * pointer is the unit's state. OnDie sets _dying and OnReset clears it, while CanSearch reads it
 * to keep dead units from seeking targets.
 */
#include "heroes/Entity.h"

#include <algorithm>

#include "board/CellPoint.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "heroes/Hero.h"
#include "heroes/TriggerHelper.h"
#include "heroes/UnitAnimator.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/ExtentionsMethod.h"
#include "presentation/SceneObjectHelper.h"

// Looked up on first use and again whenever the reference is empty, so a missing child gives null
// and callers must check.
engine::Transform* Entity::Model() {
    if (!_model) _model = transform()->Find("Model");
    return _model.Get();
}

UnitAnimator* Entity::Animator() {
    if (!_animator) _animator = gameObject()->GetComponentInChildren<UnitAnimator>(true);
    return _animator.Get();
}

::Hero* Entity::Hero() {
    if (!_hero) _hero = GetComponent<::Hero>();
    return _hero.Get();
}

bool Entity::CanSearch() const { return !_dying && BattleManager::Instance()->IsBattle(); }

std::string Entity::ToString() const { return std::to_string(_point.x) + "_" + std::to_string(_point.y); }

void Entity::OnUpdate() { (this->*_updateCallback)(); }

void Entity::Destroy() { SceneObjectHelper::KillTweens(gameObject()); }

void Entity::FireTrigger(int id) {
    if (UnitAnimator* a = Animator()) a->SetTrigger(id);
}

void Entity::OnStand() { FireTrigger(TriggerHelper::Idle); }

void Entity::OnAttack() {
    FireTrigger(TriggerHelper::Attack);
    _isBullet = false;
}

void Entity::OnDie() {
    EventHandler::SetEmptyBoardNode(_point);
    FireTrigger(TriggerHelper::Die);
    _dying = true;
    SetUpdate(&Entity::UpdateDie);
    gameObject()->SetActive(false);
}

void Entity::SetPosition(const engine::Vector3& position, engine::Vector2Int point, bool isJump) {
    _point = point;
    if (isJump)
        engine::Tween::DOJump(transform(), position, 1.f, 1, 0.5f).SetEase(engine::Ease::Flash);
    else
        transform()->SetPosition(position);
    // Player units face Top; all others, None included, face Bottom.
    SetAngle(EntityType() == ::EntityType::Player ? Direction::Top : Direction::Bottom);
}

void Entity::SetAngle(Direction direction) {
    if (engine::Transform* model = Model())
        model->SetLocalEulerAngles({0.f, -ExtentionsMethod::ToAngle(direction), 0.f});
}

void Entity::LookAtTarget(engine::Vector2Int node) { SetAngle(ExtentionsMethod::ToDirection(_point, node)); }

// One cell at speed 6 would take 0.17 s and is raised to 0.3; twelve cells would take 2 s and are
// cut to 1.
float Entity::DurationJunp(float distance) const { return std::clamp(distance / Speed, 0.3f, 1.f); }

float Entity::SpeedBullet(float distance) const { return std::clamp(distance / SpeedBulletConfig, 0.2f, 1.f); }

void Entity::OnReset() {
    _dying = false;
    _cellTarget.Reset();
    gameObject()->SetActive(true);
    OnStand();
}
