/*
 * Keeps a unit's hit points and the bonuses that change them. Every change goes through SetHp,
 * which clamps and notifies. Construct clears the bonuses, so they have to be granted after it.
 */
#include "heroes/HpComponent.h"

#include "engine/core/Random.h"
#include "heroes/CombatFx.h"

void HpComponent::Construct(int totalHp) {
    _totalHp = _hpBase = totalHp;
    _factorRegenDamage = 0.f;
    _factorHpRevival = 0.f;
    _hpRegenPerSecond = 0;
    _factorRevival = 0.f;
    _totalHpBonus = 0;
    _hpRegen = 0;
    // Comes after the totals are set, because SetHp clamps against TotalHp.
    SetHp(totalHp);
    ResetEffect();
    _remainTime = RegenTime;
}

void HpComponent::SetHp(int value) {
    // Compares the raw request, so an unchanged value stays silent, while healing past a full bar
    // is clamped and still notifies.
    if (value == _hp) return;
    int total = TotalHp();
    _hp = value < 0 ? 0 : (value > total ? total : value);
    if (_onHpChanged) _onHpChanged(_hp);
}

void HpComponent::OnBonusHp(int hp) {
    _totalHpBonus += hp;
    SetHp(TotalHp());
}

void HpComponent::OnBonusFactorHp(float factor) {
    // Scales the base, so repeated factors add up instead of compounding: base 150 with 0.25 gives
    // 37 each time.
    _totalHpBonus += static_cast<int>(static_cast<float>(_hpBase) * factor);
    SetHp(TotalHp());
}

void HpComponent::OnBunosHpRegenPerSecond(int hp) { _hpRegenPerSecond += hp; }
void HpComponent::OnAttackRegenHp(int hpRegen) { _hpRegen += hpRegen; }
void HpComponent::OnAttackRegenHpFactor(float factor) { _factorRegenDamage = factor; }

void HpComponent::OnRegenHp(int damage) {
    if (_factorRegenDamage <= 0.f) return;
    SetHp(_hp + static_cast<int>(_factorRegenDamage * static_cast<float>(damage)));
    if (_onRegenedHp) _onRegenedHp();
}

void HpComponent::OnRevivelHp(float factorRevival, float factorHp) {
    _factorRevival = factorRevival;
    _factorHpRevival = factorHp;
}

void HpComponent::OnRevivelHp(bool& isActive, engine::Transform* parent) {
    // Set before the roll, so the caller sees the attempt as made even when the revival fails.
    isActive = true;
    if (_factorRevival <= 0.f) return;
    if (engine::Random::value() > _factorRevival) return;
    CombatFx::Create(CombatFx::Id::EffectClassUndead, parent);
    SetHp(_hp + static_cast<int>(_factorHpRevival * static_cast<float>(TotalHp())));
}

// Takes a share of current hit points, truncated: 75 at 0.5 loses 37 and leaves 38.
void HpComponent::ReduceHp(float factor) { SetHp(_hp - static_cast<int>(static_cast<float>(_hp) * factor)); }

void HpComponent::OnRegenHpNature(engine::Transform* parent) {
    if (_hpRegenPerSecond <= 0) return;
    _effectRegenNature = CombatFx::Create(CombatFx::Id::EffectRegenHpNature, parent);
}

void HpComponent::ResetEffect() {
    if (engine::GameObject* fx = _effectRegenNature.Get()) engine::Object::Destroy(fx);
    _effectRegenNature.Reset();
}

void HpComponent::OnUpdate(float deltaTime) {
    _remainTime -= deltaTime;
    // At most one tick per call, however long the frame.
    if (_remainTime > 0.f) return;
    _remainTime = RegenTime;  // the overshoot is dropped, as the tick always was
    SetHp(_hp + _hpRegenPerSecond);
}
