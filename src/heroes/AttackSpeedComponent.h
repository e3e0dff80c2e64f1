#pragma once

/// The attack interval in seconds; bonuses shorten it.
class AttackSpeedComponent {
public:
    void Contruct(float attackSpeed);
    float AttackSpeed() const { return _attackSpeed - _attackBonus; }
    float AttackSpeedBase() const { return _attackSpeedBase; }
    float AttackBonus() const { return _attackBonus; }
    /// Replaces any earlier bonus.
    void OnBonus(float at);
    /// Adds a share of the base interval.
    void OnBonusFactor(float factor);

private:
    float _attackSpeedBase = 0.f;
    float _attackSpeed = 0.f;
    float _attackBonus = 0.f;
};
