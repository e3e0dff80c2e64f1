/*
 * Puts the menus' level choice and the run-wide flags back to their defaults.
 */
#include "match/GameManager.h"

void GameManager::Reset() {
    levelSelected = LevelSelected{};
    isBackLevelPopup = false;
    skipTutorialThisRun = false;
    tutorialSeenOverride.reset();
}
