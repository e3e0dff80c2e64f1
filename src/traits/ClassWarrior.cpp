/*
 * Chooses between a flat bonus for Warriors and a percentage for every hero.
 */
#include "traits/ClassWarrior.h"

#include "heroes/Hero.h"

void ClassWarrior::Construct(int count) {
    // The two flags are never both set: count 4 sets the first, count 5 only the second, so the
    // bonuses do not stack.
    _isTwoWarrior = count == 3 || count == 4;
    _isFourWarrior = count >= 5;
    _isActive = _isTwoWarrior || _isFourWarrior;
}

void ClassWarrior::OnBonus(Hero* hero) const {
    if (!_isActive) return;
    if (_isTwoWarrior && hero->Class() == ClassHero::Warrior) {
        hero->OnBonusDamage(DamageBonusTwoWarrior);
        hero->AddClassApply(ClassHero::Warrior);
    }
    if (_isFourWarrior) {
        hero->OnBonusDamageFactor(FactorDamageBonusFourWarrior);
        hero->AddClassApply(ClassHero::Warrior);
    }
}
