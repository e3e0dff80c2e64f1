#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Hero;

/// The knight shield: a chance per own attack to raise it for TimeActive seconds. While up it
/// takes S off every hit and drops once the hits' excess over S adds up to the counter R.
class ArmorBonusComponent {
public:
    static constexpr float TimeActive = 3.f;

    void Construct(Hero* hero);
    void OnBonusArmorHp(int armor, float facorActive);
    /// Rolls for the shield; called on each attack the hero makes.
    void ActiveArmorHpBonus();
    void ReduceDamage(int& damage);
    void OnUpdate(float deltaTime);

    bool IsActive() const { return _isActive; }
    int ArmorHpBonus() const { return _armorHpBonus; }
    int ArmorReduce() const { return _armorReduce; }
    float RemainTime() const { return _remainTime; }
    float FactorActive() const { return _factorActive; }
    bool HasEffect() const { return static_cast<bool>(_effect); }

private:
    void DropEffect();

    int _armorHpBonus = 0;  // S
    int _armorReduce = 0;   // R
    float _remainTime = TimeActive;
    float _factorActive = 0.f;
    bool _isActive = false;
    engine::Ref<Hero> _hero;
    engine::Ref<engine::GameObject> _effect;
};
