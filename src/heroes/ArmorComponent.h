#pragma once

/// Armor: base plus bonuses; turns a hit into the damage that gets through.
class ArmorComponent {
public:
    void Construct(float armor);
    float Armor() const { return _armor + _armorBonusTotal; }
    float ArmorBase() const { return _armor; }
    float ArmorBonusTotal() const { return _armorBonusTotal; }
    /// Reduction factor of the last hit taken.
    float ArmorFactor() const { return _armorFactor; }

    void OnBonus(float armor);
    /// Adds a share of the base armor.
    void OnBonusFactor(float factor);
    /// damage -= trunc(f * damage) with f = 0.05a / (0.05|a| + 1), in 32-bit floats.
    void ReduceDamage(int& damage);

private:
    float _armor = 0.f;
    float _armorFactor = 0.f;
    float _armorBonusTotal = 0.f;
};
