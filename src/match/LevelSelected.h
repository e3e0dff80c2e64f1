#pragma once
#include <optional>

#include "frontend/LevelDataSelection.h"
#include "frontend/MapDataSelection.h"

/// The level chosen in the menus, read by the match scene. The records are copies; the waves
/// and level tables inside them are shared with the loaded content.
struct LevelSelected {
    std::optional<MapDataSelection> chapter;     // the chosen map
    int indexLevel = 0;                          // level index within the map, from 0
    std::optional<LevelDataSelection> levelData;  // none when the match starts without a choice
};
