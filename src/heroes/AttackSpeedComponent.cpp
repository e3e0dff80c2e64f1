/*
 * Stores a base interval and a bonus; OnBonus overwrites the bonus, so it must come before
 * OnBonusFactor.
 */
#include "heroes/AttackSpeedComponent.h"

void AttackSpeedComponent::Contruct(float attackSpeed) {
    _attackSpeedBase = _attackSpeed = attackSpeed;
    _attackBonus = 0.f;
}

void AttackSpeedComponent::OnBonus(float at) { _attackBonus = at; }
void AttackSpeedComponent::OnBonusFactor(float factor) { _attackBonus += _attackSpeedBase * factor; }
