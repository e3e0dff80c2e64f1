#pragma once
#include "BotPlayer.h"

namespace ct {

/// The built-in player "basic", the simple baseline. Each prepare phase it buys what it can afford
/// (copies toward a merge first, then heroes that grow its traits), buys experience when coins
/// allow, merges, fills the board up to the limit with its strongest units (melee in front, ranged
/// behind), sells what it cannot use and starts the round.
class BasicBot : public BotPlayer {
public:
    using BotPlayer::BotPlayer;
    static constexpr const char* kName = "basic";

private:
    void PlayPrepare() override;
    void BuyHeroes(bool copiesOnly);
    void BuyExperience();
    void Arrange();
    void SellSurplus();
};

}  // namespace ct
