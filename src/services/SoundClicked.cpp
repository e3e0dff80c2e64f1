#include "services/SoundClicked.h"

#include "services/SoundManager.h"

void SoundClicked::OnClick() { SoundManager::PlaySound(idSound); }
