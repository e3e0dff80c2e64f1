#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Tags every hero of the side from 2 types. Its magic resistance cut (0.3, 0.7 from 4 types) has
/// no magic damage to act on, so no stat changes.
class ClassMage : public ClassBonus {
public:
    static inline const float FactorArmorMagicReductionTwoMage = 0.3f;
    static inline const float FactorArmorMagicReductionFourMage = 0.7f;

    ClassHero Type() const override { return ClassHero::Mage; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorArmorMagicReduction() const { return _factorArmorMagicReduction; }
    bool IsActive() const { return _isActive; }

private:
    float _factorArmorMagicReduction = 0.f;
    bool _isActive = false;
};
