/*
 * Picks a magic resistance figure from the count, but only the active flag affects heroes.
 */
#include "traits/ClassMage.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void ClassMage::Construct(int count) {
    const int tier = TraitTier(count);
    _factorArmorMagicReduction =
        tier == 2 ? FactorArmorMagicReductionFourMage : (tier == 1 ? FactorArmorMagicReductionTwoMage : 0.f);
    _isActive = tier > 0;
}

void ClassMage::OnBonus(Hero* hero) const {
    // There is no class check, so heroes of other classes are tagged too.
    if (_isActive) hero->AddClassApply(ClassHero::Mage);
}
