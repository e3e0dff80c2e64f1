#include "match/GameStatics.h"

#include "economy/ExpCalculator.h"
#include "economy/WeightedRandomizer.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "match/BattleMeters.h"
#include "match/BattleSpeed.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "presentation/InterfaceScale.h"
#include "presentation/SpeciesPalette.h"
#include "services/LocalAdService.h"
#include "services/VideoAds.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"

void GameStatics::ResetAll() {
    // Objects first: their OnDestroy hooks still see the bus and remove themselves from it.
    engine::World::Reset();
    EventHandler::Reset();
    GameManager::Reset();
    BattleMeters::Reset();
    SpeciesPalette::Reset();
    InterfaceScale::Reset();
    ExpCalculator::Reset();
    ClassHeroHepler::Reset();
    SpeciesHelper::Reset();
    BattleSpeed::LeaveMatch();
    // A fresh test advert service, with no advert left showing and no overlay of an old world.
    LocalAdService::SetOverlay(nullptr);
    VideoAds::SetService(nullptr);
    // The shop's rank draws keep a generator of their own; a match must not inherit its position.
    WeightedRandomizer<int>::ResetGenerator();
    // Nor the last match's pointer and hover state.
    engine::Input::Reset();
    engine::EventSystem::Reset();
}
