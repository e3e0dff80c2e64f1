#include "support/EngineFixture.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace ct::test {

void EngineFixture::SetUp() {
    engine::World::Reset();
    engine::Random::SeedAll(1);
}

void EngineFixture::TearDown() {
    engine::World::Reset();
    engine::Random::ClearSeed();
}

}  // namespace ct::test
