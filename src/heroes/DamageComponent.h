#pragma once
#include <functional>

/// A hero's damage range plus bonuses, and the roll of one hit with its critical chance.
class DamageComponent {
public:
    void Construct(int damageMax, int damageMin);

    int DamageMin() const { return _damageMin + _totalDamageBonus; }
    int DamageMax() const { return _damageMax + _totalDamageBonus; }
    int DamageBaseBonus() const { return (_damageMax - _damageMin) / 2; }
    int DamageMedium() const { return _damageMin + _totalDamageBonus + (_damageMax - _damageMin) / 2; }
    int TotalDamageBonus() const { return _totalDamageBonus; }
    float FactorCritDamage() const { return _factorCritDamage; }

    /// Called with the tripled value of a critical hit.
    void SetOnCritDamage(std::function<void(int)> callback) { _onCritDamage = std::move(callback); }

    void OnBonusDamage(int damage);
    /// Adds a share of the medium damage, bonuses so far included.
    void OnBonusDamageFactor(float factor);
    /// Critical chance; replaces the previous one.
    void OnBonusFactorCritDamage(float factor);
    /// A roll from min (included) to max (excluded); an attack may be tripled by a critical hit.
    int Damage(bool isAttack);

private:
    std::function<void(int)> _onCritDamage;
    int _damageMin = 0;
    int _damageMax = 0;
    int _totalDamageBonus = 0;
    float _factorCritDamage = 0.f;
};
