#include "match/GameStatics.h"

#include "engine/core/World.h"
#include "match/EventHandler.h"

void GameStatics::ResetAll() {
    // Objects first: their OnDestroy hooks still see the bus and remove themselves from it.
    engine::World::Reset();
    EventHandler::Reset();
}
