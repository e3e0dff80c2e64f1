#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Mana every second for every hero of the side, through the bus: 15 at exactly 3 types, 20 from 4.
class ClassPriest : public ClassBonus {
public:
    static inline const int ManaBonusTwoPriest = 15;
    static inline const int ManaBonusFourPriest = 20;

    ClassHero Type() const override { return ClassHero::Priest; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    int ManaBonusPerSecond() const { return _manaBonus; }
    bool IsActive() const { return _isActive; }

private:
    int _manaBonus = 0;
    bool _isActive = false;
};
