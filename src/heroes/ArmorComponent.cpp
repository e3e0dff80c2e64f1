#include "heroes/ArmorComponent.h"

#include <cmath>

void ArmorComponent::Construct(float armor) {
    _armor = armor;
    _armorFactor = 0.f;
    _armorBonusTotal = 0.f;
}

void ArmorComponent::OnBonus(float armor) { _armorBonusTotal += armor; }
void ArmorComponent::OnBonusFactor(float factor) { _armorBonusTotal += _armor * factor; }

void ArmorComponent::ReduceDamage(int& damage) {
    // Single precision on purpose: the balance tables were tuned against these exact roundings.
    float a = _armor + _armorBonusTotal;
    float f = (a * 0.05f) / (std::fabs(a) * 0.05f + 1.f);
    _armorFactor = f;
    damage = damage - static_cast<int>(f * static_cast<float>(damage));
}
