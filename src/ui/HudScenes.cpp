#include "ui/HudScenes.h"

#include "engine/core/SceneManager.h"

// The front end's scene loader (with its loading screen) takes these over when it arrives;
// until then the engine's own loading is the path.
void HudScenes::LoadMenu() { engine::SceneManager::LoadScene(kMainMenu); }

void HudScenes::ReloadMatch() { engine::SceneManager::LoadScene(kMainGame); }
