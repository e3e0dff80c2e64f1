#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Life steal of 35 % for every hero of the side, through the bus, from 3 types.
class ClassWarlock : public ClassBonus {
public:
    static inline const float FactorHpBonusTwoWarlock = 0.35f;
    static inline const float FactorHpBonusFourWarlock = 0.35f;

    ClassHero Type() const override { return ClassHero::Warlock; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorHpBonus() const { return _factorHpBonus; }
    bool IsActive() const { return _isActive; }

private:
    float _factorHpBonus = 0.f;
    bool _isActive = false;
};
