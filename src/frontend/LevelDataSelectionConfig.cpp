/*
 * Walks the rounds of each level that has match data, skipping levels without any, and logs the
 * entries that share a node.
 */
#include "frontend/LevelDataSelectionConfig.h"

#include "engine/core/Log.h"

void LevelDataSelectionConfig::CheckData() const {
    for (const auto& level : m_levels)
        if (level.MatchData())
            for (const auto& round : level.MatchData()->Data()) CheckSameNode(round);
}

void LevelDataSelectionConfig::CheckSameNode(const RoundData& round) const {
    for (const auto& same : round.FindSameNodes())
        engine::Log::Info("{}_{}__{}", same.first, same.second, HeroGameInfo::NodeText(same.node));
}
