/*
 * Keeps the chosen armor and an active flag between Construct, which sets them, and OnBonus, which
 * only reads them.
 */
#pragma once
#include "traits/ClassBonus.h"

class Hero;

/// Flat armor for every Guardian: +6 from 2 types, +8 from 4.
class ClassGuardian : public ClassBonus {
public:
    static inline const int ArmorBonusTwoGuardian = 6;
    static inline const int ArmorBonusFourGuardian = 8;

    ClassHero Type() const override { return ClassHero::Guardian; }
    // Overwrites both fields, so a later, lower count can also remove the bonus.
    void Construct(int count);
    void OnBonus(Hero* hero) const;
    int ArmorBonus() const { return _armorBonus; }
    bool IsActive() const { return _isActive; }

private:
    int _armorBonus = 0;
    bool _isActive = false;
};
