#pragma once
#include <vector>

#include "BotPlayer.h"
#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"

class HeroConfig;

namespace ct {

/// The built-in player "smart". It plays through the same console actions as "basic" but with a
/// plan: it values each offer by how much stronger it makes the best line-up it could field
/// (traits toward their next tier, copies toward a merge, raw strength against the coming wave,
/// which it reads from the level as a player who has met it before), keeps ten coins for the
/// income step when the wave allows, re-rolls for copies and locks an offer it cannot yet pay for,
/// buys experience when the board limit holds it back, sells what no longer fits, and places
/// melee heroes in front and ranged ones behind, away from the side the wave is strongest on.
class SmartBot : public BotPlayer {
public:
    using BotPlayer::BotPlayer;
    static constexpr const char* kName = "smart";

    /// A hero as the planner sees it: owned (hero set) or offered (hero null).
    struct Unit {
        const HeroConfig* config = nullptr;
        int level = 1;
        Hero* hero = nullptr;
    };

    /// The strength of the best line-up of at most `limit` units out of `units` (greedy, traits
    /// counted by different types as the game counts them); `chosen` gets the picked indexes.
    static double LineUpValue(const std::vector<Unit>& units, int limit, std::vector<int>* chosen = nullptr);

private:
    void PlayPrepare() override;
    std::vector<Unit> OwnedUnits() const;
    /// Folds the copies among owned units that would merge into their next level.
    static void Merge(std::vector<Unit>& units);
    double WaveValue() const;
    int Reserve(double margin) const;
    void BuyOffers(double margin);
    void LevelUp(double margin);
    static std::optional<engine::Vector2Int> AnyFreeCell(HeroType);
    void Arrange();
    void SellSpare();

    int _rerolls = 0;
};

}  // namespace ct
