/*
 * Keeps mana between 0 and the capacity, routing gains and regeneration ticks through SetMana,
 * which reports changes.
 */
#include "heroes/ManaComponent.h"

#include "heroes/Configs.h"

void ManaComponent::Construct(int round, int rank, int level) {
    _totalMana = Configs::ManaMax;
    UpdateInfoMana(round, rank, level);
    _totalManaBonus = 0;
    _manaRegenBonus = 0;
    // Runs after the bonuses are cleared; a component already at 0 reports nothing.
    SetMana(0);
    _remainTime = RegenTime;
}

void ManaComponent::UpdateInfoMana(int round, int rank, int level) {
    _manaBonusLevel = Configs::GetManaBonusLevel(level);
    _manaBonusRank = Configs::GetManaBonusRank(rank);
    _manaBonusRound = Configs::GetManaBonusRound(round);
}

void ManaComponent::SetMana(int value) {
    if (value == _mana) return;
    int total = TotalMana();
    _mana = value < 0 ? 0 : (value > total ? total : value);
    if (_onManaChanged) _onManaChanged(_mana);
}

int ManaComponent::Gain(bool isHit) const {
    int gain = _manaBonusLevel + ManaDefault + _manaBonusRank;
    // A hit taken gives two thirds, rounded down: bonuses 1 and 2 plus the default 5 make 8 per
    // attack and 16 / 3 = 5 per hit.
    return isHit ? gain : gain * 2 / 3;
}

void ManaComponent::OnRegenMana(bool isHit) { SetMana(_mana + Gain(isHit)); }
void ManaComponent::OnBonusMana(int mana) { _totalManaBonus += mana; }
void ManaComponent::OnBonusManaRegen(int manaRegen) { _manaRegenBonus += manaRegen; }
void ManaComponent::OnBonusFullMana() { SetMana(_totalMana); }

void ManaComponent::OnUpdate(float deltaTime) {
    _remainTime -= deltaTime;
    if (_remainTime > 0.f) return;
    // Restarts the full interval, so one call gives at most one tick.
    _remainTime = RegenTime;
    SetMana(_mana + _manaRegenBonus);
}
