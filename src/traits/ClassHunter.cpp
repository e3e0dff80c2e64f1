/*
 * Turns a count of Hunter types into an attack speed factor for Hunter heroes.
 */
#include "traits/ClassHunter.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void ClassHunter::Construct(int count) {
    // Cleared first because tier 0 assigns neither figure and tier 1 only the first, so old values
    // would otherwise survive.
    _factorAttackSpeedBonusDemo = _factorAttackSpeedBonusHero = 0.f;
    const int tier = TraitTier(count);
    if (tier == 1) _factorAttackSpeedBonusDemo = FactorBonusTwoDemo;
    if (tier == 2) {
        _factorAttackSpeedBonusDemo = FactorBonusFourDemo;
        _factorAttackSpeedBonusHero = FactorBonusHero;
    }
    _isActive = tier > 0;
}

void ClassHunter::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Class() != ClassHero::Hunter) return;
    hero->OnBonusAttackSpeedFactor(_factorAttackSpeedBonusDemo);
    hero->AddClassApply(ClassHero::Hunter);
}
