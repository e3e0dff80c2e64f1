/*
 * Finds the wave for a round number, holding it within the list, and logs nodes that a round uses
 * twice.
 */
#include "match/MatchDataOfflineConfig.h"

#include "engine/core/Log.h"

const RoundData* MatchDataOfflineConfig::GetData(int round, bool& isEndMatch) const {
    if (data.empty()) {
        // Nothing to place: treat the match as over rather than read before the list.
        isEndMatch = true;
        return nullptr;
    }
    // With 3 entries, round 2 reads index 1, while rounds 3 and 9 both read index 2 and set
    // isEndMatch.
    int index = round - 1 < 0 ? 0 : round - 1;
    const int last = static_cast<int>(data.size()) - 1;
    if (index >= last) {
        isEndMatch = true;
        index = last;
    }
    return &data[static_cast<size_t>(index)];
}

void MatchDataOfflineConfig::CheckData() const {
    for (size_t i = 0; i < data.size(); ++i)
        for (const auto& same : data[i].FindSameNodes())
            engine::Log::Info("{}_{}__{}", i, same.second, HeroGameInfo::NodeText(same.node));
}
