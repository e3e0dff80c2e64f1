#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// Debuffs the opposite side through the bus: -15 damage and -3 armor from 2 types, -30 and -6
/// from 4. Every hero of the side raises it; each opposing hero takes it once per battle.
class SpeciesDemo : public SpeciesBonus {
public:
    static inline const int DamageReductionTwoDemo = -15;
    static inline const int DamageReductionFourDemo = -30;
    static inline const float ArmorReductionTwoDemo = -3.f;
    static inline const float ArmorReductionFourDemo = -6.f;

    SpeciesHero Type() const override { return SpeciesHero::Demon; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    int DamageRedution() const { return _damageRedution; }
    float ArmorRedution() const { return _armorRedution; }
    bool IsActive() const { return _isActive; }

private:
    int _damageRedution = 0;
    float _armorRedution = 0.f;
    bool _isActive = false;
};
