#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// Has no effect: its figures are kept for the description texts only.
class SpeciesForgotten : public SpeciesBonus {
public:
    static inline const float FactorDamageBonus = 1.f;
    static inline const float FactorAttackSpeedBonus = 0.5f;

    SpeciesHero Type() const override { return SpeciesHero::Forgotten; }
    void Construct(int) {}
    void OnBonus(Hero*) const {}
};
