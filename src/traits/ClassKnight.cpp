/*
 * Turns a count of Knight types into a shield chance for Knight heroes.
 */
#include "traits/ClassKnight.h"

#include "heroes/Hero.h"
#include "traits/TraitTier.h"

void ClassKnight::Construct(int count) {
    const int tier = TraitTier(count);
    _factorActive = tier == 2 ? FactorActiveFourKnight : (tier == 1 ? FactorActiveTwoKnight : 0.f);
    _isActive = tier > 0;
}

void ClassKnight::OnBonus(Hero* hero) const {
    if (!_isActive || hero->Class() != ClassHero::Knight) return;
    // The shield size is fixed and only the chance varies: tier 2 passes 120 and 0.25.
    hero->OnBonusArmorHp(ArmorHpBonus, _factorActive);
    hero->AddClassApply(ClassHero::Knight);
}
