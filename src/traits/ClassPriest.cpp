#include "traits/ClassPriest.h"

#include "heroes/Hero.h"
#include "match/EventHandler.h"

void ClassPriest::Construct(int count) {
    _manaBonus = count >= 4 ? ManaBonusFourPriest : (count == 3 ? ManaBonusTwoPriest : 0);
    _isActive = _manaBonus > 0;
}

void ClassPriest::OnBonus(Hero* hero) const {
    // Raised by every hero's start; each hero of the side takes it once per battle.
    if (_isActive) EventHandler::PriestClassApply(hero->Side(), _manaBonus);
}
