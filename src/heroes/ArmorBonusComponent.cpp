/*
 * Holds a shield's strength, chance, timer and visual effect for one hero. OnBonusArmorHp must
 * supply a positive chance before ActiveArmorHpBonus can raise it; ReduceDamage and OnUpdate then
 * each have a way to end it, and both remove the effect.
 */
#include "heroes/ArmorBonusComponent.h"

#include "engine/core/Random.h"
#include "heroes/CombatFx.h"
#include "heroes/Entity.h"
#include "heroes/Hero.h"

void ArmorBonusComponent::Construct(Hero* hero) {
    _hero = hero;
    _armorHpBonus = 0;
    _armorReduce = 0;
    _remainTime = TimeActive;
    _factorActive = 0.f;
    DropEffect();
    _isActive = false;
}

void ArmorBonusComponent::OnBonusArmorHp(int armor, float facorActive) {
    _factorActive = facorActive;
    _armorHpBonus = armor;
    _armorReduce = armor;
}

void ArmorBonusComponent::ActiveArmorHpBonus() {
    // A raised shield is not rolled again, so attacking does not extend its time.
    if (_isActive || _factorActive <= 0.f) return;
    if (engine::Random::value() > _factorActive) return;
    _isActive = true;
    _remainTime = TimeActive;
    engine::Transform* model = nullptr;
    if (Hero* hero = _hero.Get())
        if (Entity* entity = hero->Entity()) model = entity->Model();
    DropEffect();
    _effect = CombatFx::Create(CombatFx::Id::EffectKnight, model);
}

// With S = R = 20, a hit of 30 lets 10 through and leaves R at 10. A hit of 30 again lets 10
// through, brings R to 0, drops the shield and refills R to 20.
void ArmorBonusComponent::ReduceDamage(int& damage) {
    if (!_isActive) return;
    damage -= _armorHpBonus;
    // A hit smaller than the shield makes the difference negative, so the counter grows.
    _armorReduce -= damage;
    if (damage <= 0) damage = 0;
    if (_armorReduce <= 0) {
        _isActive = false;
        _armorReduce = _armorHpBonus;
        DropEffect();
    }
}

void ArmorBonusComponent::OnUpdate(float deltaTime) {
    if (!_isActive) return;
    _remainTime -= deltaTime;
    if (_remainTime > 0.f) return;
    _isActive = false;
    DropEffect();
}

void ArmorBonusComponent::DropEffect() {
    if (engine::GameObject* fx = _effect.Get()) engine::Object::Destroy(fx);
    _effect.Reset();
}
