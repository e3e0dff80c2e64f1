/*
 * Derives the round count and hit points from the match data on each call.
 */
#include "frontend/LevelDataSelection.h"

int LevelDataSelection::RoundCount() const {
    return m_matchDataConfig ? static_cast<int>(m_matchDataConfig->Data().size()) : 0;
}

int LevelDataSelection::Hp() const { return RoundCount() + 10; }
