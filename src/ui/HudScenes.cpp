#include "ui/HudScenes.h"

#include "engine/core/SceneManager.h"
#include "frontend/SceneLoader.h"

// Leaving a match goes behind the loader's fades and loading screen, as every other way between
// the front end's scenes does; a run started straight in a match gets a loader made on demand.
void HudScenes::LoadMenu() { SceneLoader::Instance()->LoadScene(kMainMenu); }

void HudScenes::ReloadMatch() { engine::SceneManager::LoadScene(kMainGame); }
