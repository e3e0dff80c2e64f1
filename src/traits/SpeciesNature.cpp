/*
 * Turns the count of Nature types into an on/off state, then gives a fixed healing rate to heroes
 * of that species.
 */
#include "traits/SpeciesNature.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void SpeciesNature::Construct(int count) {
    const int tier = TraitTier(count);
    _isTwoNature = tier == 1;
    _isActive = tier > 0;
}

void SpeciesNature::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Species() != SpeciesHero::Nature) return;
    hero->OnBonusHpPerSecond(HpBonusPerSecond);
    hero->AddSpeciesApply(SpeciesHero::Nature);
}
