#pragma once
#include <vector>

#include "match/RoundData.h"

/// The enemy waves of a level: one RoundData per round, in round order.
class MatchDataOfflineConfig {
public:
    MatchDataOfflineConfig() = default;
    explicit MatchDataOfflineConfig(std::vector<RoundData> rounds) : data(std::move(rounds)) {}

    const std::vector<RoundData>& Data() const { return data; }
    void Add(const RoundData& round) { data.push_back(round); }

    /// The wave of `round` (from 1; 0 and below give the first). The last round and every later
    /// one give the last entry and set isEndMatch, which is otherwise left as it is. An asset
    /// without rounds gives none and sets isEndMatch.
    const RoundData* GetData(int round, bool& isEndMatch) const;
    /// Logs "round_entry__(x, y)" for every later entry of a round that shares a node with an
    /// earlier one. A hand-run data check; changes nothing.
    void CheckData() const;

private:
    std::vector<RoundData> data;
};
