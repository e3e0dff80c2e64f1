#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// Every Darkness hero starts the battle with full mana once 3 types stand on the board.
class SpeciesDarkness : public SpeciesBonus {
public:
    static inline const float FactorManaBonus = 1.f;

    SpeciesHero Type() const override { return SpeciesHero::Darkness; }
    void Construct(int count) { _isActive = count > 2; }
    void OnBonus(Hero* hero) const;
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};
