/*
 * Stores the hit point bonus that Construct picks, so that OnBonus can apply the same figure to
 * each Giant.
 */
#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// More maximum hit points for every Giant: +400 from 2 types, +800 from 4.
class SpeciesGiant : public SpeciesBonus {
public:
    static inline const int BonusTowGiant = 400;
    static inline const int BonusFourGiant = 800;

    SpeciesHero Type() const override { return SpeciesHero::Giant; }
    // Must run before OnBonus; a default-made object is inactive and leaves heroes unchanged.
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    int HpBonus() const { return _hpBonus; }
    bool IsActive() const { return _isActive; }

private:
    int _hpBonus = 0;
    bool _isActive = false;
};
