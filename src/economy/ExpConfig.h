#pragma once
#include <vector>

#include "economy/ExpData.h"

/// The level table of a match: experience sources and one row per player level (row 0 first).
struct ExpConfig {
    int passRound = 0;          // experience at the start of every waiting phase
    int numberCoinToBuy = 0;    // coins for one experience purchase
    int numberExpReceive = 0;   // experience one purchase gives
    std::vector<ExpData> data;
};
