/*
 * Turns a count of Assassin types into a triple-damage chance and passes it to each Assassin hero
 * it is called for.
 */
#include "traits/ClassAssasin.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void ClassAssasin::Construct(int count) {
    const int tier = TraitTier(count);
    _factorDamageBonusX3 = tier == 2 ? FactorDamageBonusX3FiveAssasin : (tier == 1 ? FactorDamageBonusX3TwoAssasin : 0.f);
    _isActive = tier > 0;
}

void ClassAssasin::OnBonus(Hero* hero) const {
    // Heroes of other classes also come through here, so they leave with neither bonus nor tag.
    if (!_isActive || hero->Class() != ClassHero::Assassin) return;
    hero->OnBonusFactorCritDamage(_factorDamageBonusX3);
    hero->AddClassApply(ClassHero::Assassin);
}
