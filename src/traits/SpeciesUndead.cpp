/*
 * Picks a revival chance from the number of Undead types and passes it to Undead heroes with the
 * share of hit points restored.
 */
#include "traits/SpeciesUndead.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void SpeciesUndead::Construct(int count) {
    const int tier = TraitTier(count);
    _factorAppear = tier == 2 ? FactorBonusHpFourUndead : (tier == 1 ? FactorBonusHpTwoUndead : 0.f);
    _isAppear = tier > 0;
}

void SpeciesUndead::OnBonus(Hero* hero) const {
    if (!_isAppear || hero->Species() != SpeciesHero::Undead) return;
    hero->AddSpeciesApply(SpeciesHero::Undead);
    hero->OnRevivalHp(_factorAppear, FactorBonusHpApply);
}
