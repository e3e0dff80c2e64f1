#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// Computes a magic resistance figure (0.2 from 2 types, 0.6 from 4) that no damage rule reads:
/// there is no magic damage, so the trait changes nothing in battle and tags nobody.
class SpeciesElement : public SpeciesBonus {
public:
    static inline const float FactorArmorMagicBonusTwoElement = 0.2f;
    static inline const float FactorArmorMagicBonusFourElement = 0.6f;

    SpeciesHero Type() const override { return SpeciesHero::Elemental; }
    void Construct(int count);
    void OnBonus(Hero*) const {}
    float FactorArmorMagicBonus() const { return _factorArmorMagicBonus; }

private:
    float _factorArmorMagicBonus = 0.f;
};
