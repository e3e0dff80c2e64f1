/*
 * Finds a level by map and index; a missing table, map or level gives an empty result.
 */
#include "match/GameContent.h"

std::optional<LevelSelected> GameContent::SelectLevel(IdMapSelection map, int indexLevel) const {
    const MapDataSelection* chapter = _maps ? _maps->Find(map) : nullptr;
    if (!chapter || !chapter->LevelConfig()) return std::nullopt;
    const auto& levels = chapter->LevelConfig()->Data();
    // With three levels, 0 to 2 pass; the sign test keeps a negative index out of the cast below.
    if (indexLevel < 0 || indexLevel >= static_cast<int>(levels.size())) return std::nullopt;
    LevelSelected selected;
    selected.chapter = *chapter;
    selected.indexLevel = indexLevel;
    selected.levelData = levels[static_cast<size_t>(indexLevel)];
    return selected;
}
