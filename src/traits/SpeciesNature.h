#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// Every Nature hero regains 30 hit points a second from 2 types. The 4-type tier gives the same;
/// its cooldown figure has no skill to act on.
class SpeciesNature : public SpeciesBonus {
public:
    static inline const float FactorCoolDownSkill = 0.4f;
    static inline const int HpBonusPerSecond = 30;

    SpeciesHero Type() const override { return SpeciesHero::Nature; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    bool IsTwoNature() const { return _isTwoNature; }
    bool IsActive() const { return _isActive; }

private:
    bool _isTwoNature = false;
    bool _isActive = false;
};
