#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Each hit of an Assassin may deal triple damage: 10 % from 2 types, 20 % from 4.
class ClassAssasin : public ClassBonus {
public:
    static inline const float FactorDamageBonusX3TwoAssasin = 0.1f;
    static inline const float FactorDamageBonusX3FiveAssasin = 0.2f;

    ClassHero Type() const override { return ClassHero::Assassin; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorDamageBonusX3() const { return _factorDamageBonusX3; }
    bool IsActive() const { return _isActive; }

private:
    float _factorDamageBonusX3 = 0.f;
    bool _isActive = false;
};
