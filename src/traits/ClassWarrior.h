#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// From 3 types every Warrior deals a flat +40; from 5 types every hero of the side, whatever its
/// class, gets +35 % damage instead.
class ClassWarrior : public ClassBonus {
public:
    static inline const int DamageBonusTwoWarrior = 40;
    static inline const float FactorDamageBonusFourWarrior = 0.35f;

    ClassHero Type() const override { return ClassHero::Warrior; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    bool IsTwoWarrior() const { return _isTwoWarrior; }
    bool IsFourWarrior() const { return _isFourWarrior; }
    bool IsActive() const { return _isActive; }

private:
    bool _isTwoWarrior = false;
    bool _isFourWarrior = false;
    bool _isActive = false;
};
