/*
 * Rolls hit damage from a range that flat and percentage bonuses shift through one running total;
 * Construct clears that total and the crit chance.
 */
#include "heroes/DamageComponent.h"

#include "engine/core/Random.h"

void DamageComponent::Construct(int damageMax, int damageMin) {
    _damageMax = damageMax;
    _damageMin = damageMin;
    _totalDamageBonus = 0;
    _factorCritDamage = 0.f;
}

void DamageComponent::OnBonusDamage(int damage) { _totalDamageBonus += damage; }

void DamageComponent::OnBonusDamageFactor(float factor) {
    _totalDamageBonus += static_cast<int>(static_cast<float>(DamageMedium()) * factor);
}

void DamageComponent::OnBonusFactorCritDamage(float factor) { _factorCritDamage = factor; }

int DamageComponent::Damage(bool isAttack) {
    int result = engine::Random::Range(DamageMin(), DamageMax());
    if (!isAttack) return result;
    // The crit draw happens on every attack, chance or not, so a seed replays hit for hit.
    float r = engine::Random::value();
    // The second test keeps a draw of exactly 0 from being a crit at zero chance. A crit turns a
    // roll of 50 into 150.
    if (r <= _factorCritDamage && _factorCritDamage > 0.f) {
        result *= 3;
        if (_onCritDamage) _onCritDamage(result);
    }
    return result;
}
