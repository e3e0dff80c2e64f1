/*
 * Turns counted rows into stored effect state and later lets that state act on heroes.
 * CheckActiveAttribute hands a row's count to the matching Construct; OnBonus reads only what
 * Construct left behind, so activation must come first.
 */
#include "traits/ClassEffects.h"

#include "traits/ClassActiveInfo.h"

// A second row of the same class with the same count changes nothing, as each Construct overwrites
// its fields.
void ClassEffects::CheckActiveAttribute(const ClassActiveInfo& row) {
    const int count = row.Count();
    switch (row.ClassHero()) {
        case ClassHero::Assassin: _assasin.Construct(count); break;
        case ClassHero::Guardian: _guardian.Construct(count); break;
        case ClassHero::Hunter: _hunter.Construct(count); break;
        case ClassHero::Mage: _mage.Construct(count); break;
        case ClassHero::Knight: _knight.Construct(count); break;
        case ClassHero::Priest: _priest.Construct(count); break;
        case ClassHero::Warlock: _warlock.Construct(count); break;
        case ClassHero::Warrior: _warrior.Construct(count); break;
        default: break;  // the King acts at its death, not here
    }
}

// King is absent because it has no OnBonus.
void ClassEffects::OnBonus(Hero* hero) const {
    _warrior.OnBonus(hero);
    _hunter.OnBonus(hero);
    _priest.OnBonus(hero);
    _assasin.OnBonus(hero);
    _warlock.OnBonus(hero);
    _guardian.OnBonus(hero);
    _mage.OnBonus(hero);
    _knight.OnBonus(hero);
}
