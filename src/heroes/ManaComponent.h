#pragma once
#include <functional>

/// A hero's mana: fills as the hero attacks and is hit, and per tick with a regeneration bonus.
/// Nothing spends it; it is shown on the mana bar.
class ManaComponent {
public:
    static inline int ManaDefault = 5;
    static inline float RegenTime = 1.f;

    void Construct(int round, int rank, int level);
    /// Recomputes the rank and level gain bonuses only.
    void UpdateInfoMana(int round, int rank, int level);

    int Mana() const { return _mana; }
    /// Same rule as hit points: equal value raises nothing; otherwise clamp, store, report.
    void SetMana(int value);
    int TotalMana() const { return _totalMana + _totalManaBonus; }
    int ManaBonusRank() const { return _manaBonusRank; }
    int ManaBonusLevel() const { return _manaBonusLevel; }
    int ManaBonusRound() const { return _manaBonusRound; }
    int ManaRegenBonus() const { return _manaRegenBonus; }
    /// Mana one attack gives (isHit true) or one hit taken gives (false).
    int Gain(bool isHit) const;

    void SetManaChanged(std::function<void(int)> callback) { _onManaChanged = std::move(callback); }

    void OnRegenMana(bool isHit);
    void OnBonusMana(int mana);
    void OnBonusManaRegen(int manaRegen);
    /// Fills to the base capacity (the capacity bonus is not included).
    void OnBonusFullMana();
    void OnUpdate(float deltaTime);

private:
    int _mana = 0;
    int _totalMana = 0;
    int _totalManaBonus = 0;
    int _manaBonusRank = 0;
    int _manaBonusLevel = 0;
    int _manaBonusRound = 0;  // stored for the bars; no gain rule uses the round
    int _manaRegenBonus = 0;
    float _remainTime = 0.f;
    std::function<void(int)> _onManaChanged;
};
