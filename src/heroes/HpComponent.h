#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// A hero's hit points: the level's base, trait bonuses on top, regeneration ticks, life steal
/// and the undead revival figures. Rebuilt by Construct at every battle start and level-up.
class HpComponent {
public:
    /// Seconds between two regeneration ticks.
    static inline float RegenTime = 1.f;

    void Construct(int totalHp);

    int Hp() const { return _hp; }
    /// Equal value: nothing. Otherwise clamped to 0..TotalHp, stored, HpChanged called. The
    /// equality test comes before clamping, so a write that clamps back still reports.
    void SetHp(int value);
    int TotalHp() const { return _totalHp + _totalHpBonus; }
    int HpBase() const { return _hpBase; }
    int TotalHpBonus() const { return _totalHpBonus; }
    int HpRegen() const { return _hpRegen; }
    int HpRegenPerSecond() const { return _hpRegenPerSecond; }
    float FactorRevival() const { return _factorRevival; }
    float FactorHpRevival() const { return _factorHpRevival; }
    float FactorRegenDamage() const { return _factorRegenDamage; }
    float RemainTime() const { return _remainTime; }
    bool HasRegenNatureEffect() const { return static_cast<bool>(_effectRegenNature); }

    void SetHpChanged(std::function<void(int)> callback) { _onHpChanged = std::move(callback); }
    void SetOnRegenedHp(std::function<void()> callback) { _onRegenedHp = std::move(callback); }

    /// Raises the maximum and heals to it.
    void OnBonusHp(int hp);
    void OnBonusFactorHp(float factor);
    void OnBunosHpRegenPerSecond(int hp);
    void OnAttackRegenHp(int hpRegen);
    /// Life-steal factor; replaces the previous one.
    void OnAttackRegenHpFactor(float factor);
    /// Life steal from a damage roll (a negative roll drains).
    void OnRegenHp(int damage);
    void OnRevivelHp(float factorRevival, float factorHp);
    /// The revival roll: marks the chance used, and on success heals by the revival share.
    void OnRevivelHp(bool& isActive, engine::Transform* parent);
    void ReduceHp(float factor);
    /// Shows the nature effect under parent when the hero regenerates per second.
    void OnRegenHpNature(engine::Transform* parent);
    void ResetEffect();
    void OnUpdate(float deltaTime);

private:
    engine::Ref<engine::GameObject> _effectRegenNature;
    int _hpBase = 0;
    int _hp = 0;
    int _totalHp = 0;
    int _totalHpBonus = 0;
    int _hpRegen = 0;
    int _hpRegenPerSecond = 0;
    float _factorRevival = 0.f;
    float _factorHpRevival = 0.f;
    float _remainTime = 0.f;
    float _factorRegenDamage = 0.f;
    std::function<void(int)> _onHpChanged;
    std::function<void()> _onRegenedHp;
};
