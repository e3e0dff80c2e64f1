/*
 * Initialises whichever factories were assigned, prefabs before heroes, and sets the tween
 * capacities. Awake calls Init, so the setters must run before it.
 */
#include "match/Manager.h"

#include "engine/tween/TweenManager.h"
#include "heroes/HeroFactory.h"
#include "presentation/EffectsFactory.h"
#include "presentation/PrefabsFactory.h"
#include "presentation/SpritesFactory.h"

void Manager::Init() {
    if (_prefabsFactory) _prefabsFactory->Init();
    if (_heroFactory) _heroFactory->Init();
    if (_spriteFactory) _spriteFactory->Init();
    if (_effectFactory) _effectFactory->Init();
    engine::TweenManager::SetCapacity(kTweenCapacity, kSequenceCapacity);
}
