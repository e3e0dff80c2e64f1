/*
 * Fills the mana of Darkness heroes and tags them once the trait is active.
 */
#include "traits/SpeciesDarkness.h"

#include "heroes/Hero.h"

void SpeciesDarkness::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Species() != SpeciesHero::Darkness) return;
    hero->OnBonusFullMana();
    hero->AddSpeciesApply(SpeciesHero::Darkness);
}
