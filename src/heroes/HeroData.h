#pragma once
#include <string>

/// Stats of one hero type at one level, as authored in the catalogue.
class HeroData {
public:
    HeroData() = default;
    HeroData(int hp, int damageMax, int damageMin, float armor)
        : _hp(hp), _damageMax(damageMax), _damageMin(damageMin), _armor(armor) {}

    int Hp() const { return _hp; }
    int DamageMax() const { return _damageMax; }
    int DamageMin() const { return _damageMin; }
    float Armor() const { return _armor; }

    /// "hp_damageMin_damageMax_armor".
    std::string ToString() const;

private:
    int _hp = 0;
    int _damageMax = 0;
    int _damageMin = 0;
    float _armor = 0.f;
};
