#pragma once
#include <optional>

#include "match/LevelSelected.h"

/// The level chosen in the menus, read by the match scene. Survives scene loads.
class GameManager {
public:
    static inline LevelSelected levelSelected{};
    /// Set when the level-completed popup opens: the menu reopens that map's level list.
    static inline bool isBackLevelPopup = false;
    /// The tutorial counts as seen for this run only (the command line's --skip-tutorial).
    static inline bool skipTutorialThisRun = false;
    /// Whether the tutorial counts as seen, whatever is stored (a replay opens it exactly when
    /// its match did); none: the stored setting decides.
    static inline std::optional<bool> tutorialSeenOverride;

    /// Nothing chosen (tests, between simulated matches).
    static void Reset();
};
