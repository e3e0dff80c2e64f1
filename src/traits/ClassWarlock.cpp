/*
 * Turns a count of Warlock types into a side-wide event.
 */
#include "traits/ClassWarlock.h"

#include "heroes/Hero.h"
#include "match/EventHandler.h"

// Tests the raw count: 2 gives nothing, 3 and 4 both give 0.35.
void ClassWarlock::Construct(int count) {
    _factorHpBonus = count >= 4 ? FactorHpBonusFourWarlock : (count == 3 ? FactorHpBonusTwoWarlock : 0.f);
    _isActive = count >= 3;
}

void ClassWarlock::OnBonus(Hero* hero) const {
    if (_isActive) EventHandler::WarlockApply(hero->Side(), _factorHpBonus);
}
