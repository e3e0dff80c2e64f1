#pragma once
#include <vector>

#include "frontend/LevelDataSelection.h"

/// The levels of a map in play order; a level's index here is its level index.
class LevelDataSelectionConfig {
public:
    LevelDataSelectionConfig() = default;
    explicit LevelDataSelectionConfig(std::vector<LevelDataSelection> levels) : m_levels(std::move(levels)) {}

    const std::vector<LevelDataSelection>& Data() const { return m_levels; }
    void Add(LevelDataSelection level) { m_levels.push_back(std::move(level)); }

    /// Hand-run data check: CheckSameNode on every round of every level. Changes nothing.
    void CheckData() const;
    /// Logs "i_j__(x, y)" for every pair of entries i < j of the round on one node.
    void CheckSameNode(const RoundData& round) const;

private:
    std::vector<LevelDataSelection> m_levels;
};
