#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Each of a Knight's own attacks may raise a 120-point shield for 3 s: 15 % from 2 types, 25 % from 4.
class ClassKnight : public ClassBonus {
public:
    static inline const int ArmorHpBonus = 120;
    static inline const float FactorActiveTwoKnight = 0.15f;
    static inline const float FactorActiveFourKnight = 0.25f;

    ClassHero Type() const override { return ClassHero::Knight; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorActive() const { return _factorActive; }
    bool IsActive() const { return _isActive; }

private:
    float _factorActive = 0.f;
    bool _isActive = false;
};
