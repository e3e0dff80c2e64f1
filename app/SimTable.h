#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimResult.h"

namespace ct {

/// The simulator's figures for one bot on one level of one map.
struct SimRow {
    std::string bot, map;
    int level = 0;
    int matches = 0;  // every match run, failed ones included
    int wins = 0;
    int failed = 0;
    double winRate = 0;            // of the matches that finished
    double low = 0, high = 0;      // 95 % interval of the win rate
    double hpLeft = 0;             // mean hit points left (0 for a lost match)
    double roundReached = 0;       // mean last round
    double medianWorstRound = 0;   // share of the starting hit points the worst round of the median match took
    std::vector<uint32_t> lossSeeds, failedSeeds;
};

/// Turns match results into the per-level table the simulator prints and reports.
class SimTable {
public:
    /// One row per bot, map and level, in the order they first appear in `results`.
    static std::vector<SimRow> Aggregate(const std::vector<SimResult>& results);
    /// The Wilson score interval of `wins` out of `n` at 95 %; (0, 0) when n is 0.
    static std::pair<double, double> Wilson(int wins, int n);
    /// The table as text, one line per row, with a header.
    static std::string Format(const std::vector<SimRow>& rows);
    static nlohmann::json ToJson(const std::vector<SimRow>& rows);
};

}  // namespace ct
