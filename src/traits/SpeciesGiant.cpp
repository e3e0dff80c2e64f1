/*
 * Turns a count of Giant types into extra hit points for Giant heroes.
 */
#include "traits/SpeciesGiant.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void SpeciesGiant::Construct(int count) {
    const int tier = TraitTier(count);
    // Tier 1 gives 400 and tier 2 gives 800 in place of it, not 1200.
    _hpBonus = tier == 2 ? BonusFourGiant : (tier == 1 ? BonusTowGiant : 0);
    _isActive = tier > 0;
}

void SpeciesGiant::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Species() != SpeciesHero::Giant) return;
    hero->OnBonusHp(_hpBonus);  // heals to the new maximum as well
    hero->AddSpeciesApply(SpeciesHero::Giant);
}
