/*
 * Turns a count of Guardian types into flat armor and gives it to Guardian heroes.
 */
#include "traits/ClassGuardian.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void ClassGuardian::Construct(int count) {
    const int tier = TraitTier(count);
    _armorBonus = tier == 2 ? ArmorBonusFourGuardian : (tier == 1 ? ArmorBonusTwoGuardian : 0);
    _isActive = tier > 0;
}

// At tier 1 a Guardian gains 6 armor, while a Mage returns at the class check.
void ClassGuardian::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Class() != ClassHero::Guardian) return;
    hero->OnBonusArmor(static_cast<float>(_armorBonus));
    hero->AddClassApply(ClassHero::Guardian);
}
