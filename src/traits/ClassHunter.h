#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Every Hunter's attack interval is cut by 25 % of its base from 2 types. The 4-type figure for
/// other heroes is kept but never applied, so the tiers act alike.
class ClassHunter : public ClassBonus {
public:
    static inline const float FactorBonusTwoDemo = 0.25f;
    static inline const float FactorBonusFourDemo = 0.25f;
    static inline const float FactorBonusHero = 0.25f;

    ClassHero Type() const override { return ClassHero::Hunter; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorAttackSpeedBonusDemo() const { return _factorAttackSpeedBonusDemo; }
    float FactorAttackSpeedBonusHero() const { return _factorAttackSpeedBonusHero; }
    bool IsActive() const { return _isActive; }

private:
    float _factorAttackSpeedBonusDemo = 0.f;
    float _factorAttackSpeedBonusHero = 0.f;
    bool _isActive = false;
};
