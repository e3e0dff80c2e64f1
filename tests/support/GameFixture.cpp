/*
 * Resets the static game state around each test, after the engine fixture's own set-up has run.
 */
#include "support/GameFixture.h"

#include "engine/core/Random.h"
#include "match/GameStatics.h"

namespace ct::test {

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    GameStatics::ResetAll();
    engine::Random::SeedAll(1);
}

void GameFixture::TearDown() {
    GameStatics::ResetAll();
    engine::Random::ClearSeed();
}

}  // namespace ct::test
