#pragma once
#include <string>

/// One row of the level table: what it costs to reach this level and what the level allows.
struct ExpData {
    std::string name;   // not read by the game
    int level = 0;      // not read by the game
    int exp = 0;        // experience from the previous row to this one; unused for row 0
    int totalExp = 0;   // not read by the game
    int ratioHeroRank1 = 0;  // shop weights of ranks 1..4, as percentages
    int ratioHeroRank2 = 0;
    int ratioHeroRank3 = 0;
    int ratioHeroRank4 = 0;
    int maxHero = 0;  // board limit at this level

    /// Shop weight of rank 1..4; 0 for any other rank.
    int RatioOfRank(int rank) const;
};
