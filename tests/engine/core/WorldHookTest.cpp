#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/EngineFixture.h"

using WorldHooks = ct::test::EngineFixture;

// A hook that adds many hooks grows the list while it runs; it must finish safely.
TEST_F(WorldHooks, HookMayAddAndRemoveHooksWhileRunning) {
    int added = 0;
    int ran = 0;
    std::vector<int> ids;
    int self = engine::World::AddHook(engine::World::Stage::Render, [&] {
        for (int i = 0; i < 64; ++i) ids.push_back(engine::World::AddHook(engine::World::Stage::Render, [&] { ++ran; }));
        ++added;
    });
    engine::World::RunFrame();
    engine::World::RemoveHook(self);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(ran, 64);  // hooks added during a stage run in that same pass
    for (int id : ids) engine::World::RemoveHook(id);
    ran = 0;
    engine::World::RunFrame();
    EXPECT_EQ(ran, 0);
}
