#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// A chance for every Undead to survive its first lethal hit, restored to 65 % of its maximum:
/// 50 % from 2 types, 75 % from 4.
class SpeciesUndead : public SpeciesBonus {
public:
    static inline const float FactorBonusHpTwoUndead = 0.5f;
    static inline const float FactorBonusHpFourUndead = 0.75f;
    static inline const float FactorBonusHpApply = 0.65f;

    SpeciesHero Type() const override { return SpeciesHero::Undead; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorAppear() const { return _factorAppear; }
    bool IsAppear() const { return _isAppear; }

private:
    float _factorAppear = 0.f;
    bool _isAppear = false;
};
