/*
 * Turns the number of Human types into bonus factors and hands them to Human heroes. Construct has
 * to run before OnBonus, which does nothing while no tier is reached.
 */
#include "traits/SpeciesHuman.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void SpeciesHuman::Construct(int count) {
    // Cleared first, so a recount that drops to tier 0 leaves no factor of an earlier count.
    _factorDamageBonusHuman = _factorArmorBonusHuman = _factorDamageBonusHero = _factorArmorBonusHero = 0.f;
    const int tier = TraitTier(count);
    // 3 types give tier 1, 4 types give tier 2.
    if (tier == 1) {
        _factorDamageBonusHuman = FactorDamageBonusThreeHuman;
        _factorArmorBonusHuman = FactorArmorBonusThreeHuman;
    } else if (tier == 2) {
        _factorDamageBonusHuman = FactorDamageBonusSixHuman;
        _factorArmorBonusHuman = FactorArmorBonusFourHuman;
        _factorDamageBonusHero = FactorBonusDamageHero;
        _factorArmorBonusHero = FactorBonusArmorHero;
    }
    _isActive = tier > 0;
}

void SpeciesHuman::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Species() != SpeciesHero::Human) return;
    // The damage share is taken of the medium damage with the class bonuses already in it.
    hero->OnBonusDamageFactor(_factorDamageBonusHuman);
    hero->OnBonusFactorArmor(_factorArmorBonusHuman);
    hero->AddSpeciesApply(SpeciesHero::Human);
}
