#pragma once
#include <optional>
#include <string>

#include "frontend/IdMapSelection.h"

/// Decides whether a finished match is uploaded, and under which folder and file name.
///
/// The battle manager's MatchDataTracker(isWin) calls Track with:
///   chapter = GameManager's levelSelected map (IdMapSelection),
///   level   = levelSelected's indexLevel + 1,
///   round   = BattleManager::_round,
///   isWin   = true when the mission is passed, false when the lost-match result popup opens,
///   json    = m_cacheMatchData in its JSON text form (then it clears m_cacheMatchData).
class DataTracker {
public:
    /// Uploads `json` as folder/name.json when the match is one that is collected.
    static void Track(IdMapSelection chapter, int level, int round, bool isWin, const std::string& json);
    /// round "_" version "_" device id, each part made safe for a file name.
    static std::string GenName(IdMapSelection chapter, int level, int round);
    /// "Pool1" to "Pool5", or none.
    static std::optional<std::string> GetFolder(IdMapSelection chapter, int level, int round, bool isWin);
    /// Keeps letters, digits, '.', '-' and '_'; everything else becomes '_', and a part that is
    /// only dots is replaced, so a name part can never climb out of its folder.
    static std::string SafeNamePart(const std::string& text);
};
