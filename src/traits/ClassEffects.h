#pragma once
#include "traits/ClassAssasin.h"
#include "traits/ClassGuardian.h"
#include "traits/ClassHunter.h"
#include "traits/ClassKing.h"
#include "traits/ClassKnight.h"
#include "traits/ClassMage.h"
#include "traits/ClassPriest.h"
#include "traits/ClassWarlock.h"
#include "traits/ClassWarrior.h"

class ClassActiveInfo;
class Hero;

/// The class effect objects of one side. A default-made set is the fresh, inactive set every
/// activation starts from.
class ClassEffects {
public:
    /// Builds the effect of the row's class from the row's count.
    void CheckActiveAttribute(const ClassActiveInfo& row);
    /// Applies every effect to one hero in the fixed class order.
    void OnBonus(Hero* hero) const;

    const ClassAssasin& Assasin() const { return _assasin; }
    const ClassGuardian& Guardian() const { return _guardian; }
    const ClassHunter& Hunter() const { return _hunter; }
    const ClassKing& King() const { return _king; }
    const ClassMage& Mage() const { return _mage; }
    const ClassKnight& Knight() const { return _knight; }
    const ClassPriest& Priest() const { return _priest; }
    const ClassWarlock& Warlock() const { return _warlock; }
    const ClassWarrior& Warrior() const { return _warrior; }

private:
    ClassAssasin _assasin;
    ClassGuardian _guardian;
    ClassHunter _hunter;
    ClassKing _king;
    ClassMage _mage;
    ClassKnight _knight;
    ClassPriest _priest;
    ClassWarlock _warlock;
    ClassWarrior _warrior;
};
