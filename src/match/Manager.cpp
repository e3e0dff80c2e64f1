#include "match/Manager.h"

#include "engine/tween/TweenManager.h"
#include "heroes/HeroFactory.h"

void Manager::Init() {
    // The prefab, sprite and effect factories register here too once they exist.
    if (_heroFactory) _heroFactory->Init();
    engine::TweenManager::SetCapacity(kTweenCapacity, kSequenceCapacity);
}
