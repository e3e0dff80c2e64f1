#pragma once
#include "traits/SpeciesBonus.h"

class Hero;

/// Every Human gets +20 % damage and +20 % armor from 2 types; the 4-type tier is the same for
/// Humans, and its figures for other heroes are exposed but never applied.
class SpeciesHuman : public SpeciesBonus {
public:
    static inline const float FactorDamageBonusThreeHuman = 0.2f;
    static inline const float FactorArmorBonusThreeHuman = 0.2f;
    static inline const float FactorDamageBonusSixHuman = 0.2f;
    static inline const float FactorArmorBonusFourHuman = 0.2f;
    static inline const float FactorBonusDamageHero = 0.2f;
    static inline const float FactorBonusArmorHero = 0.2f;

    SpeciesHero Type() const override { return SpeciesHero::Human; }
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    float FactorDamageBonusHuman() const { return _factorDamageBonusHuman; }
    float FactorArmorBonusHuman() const { return _factorArmorBonusHuman; }
    float FactorDamageBonusHero() const { return _factorDamageBonusHero; }
    float FactorArmorBonusHero() const { return _factorArmorBonusHero; }
    bool IsActive() const { return _isActive; }

private:
    float _factorDamageBonusHuman = 0.f;
    float _factorArmorBonusHuman = 0.f;
    float _factorDamageBonusHero = 0.f;
    float _factorArmorBonusHero = 0.f;
    bool _isActive = false;
};
