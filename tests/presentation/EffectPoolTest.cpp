/*
 * Checks that EffectPool reuses effect objects instead of building new ones. A spawned effect
 * stays active for the lifetime it was given, then goes inactive and counts as idle until a later
 * Spawn of the same prefab places and restarts it. Time moves only through World::RunFrames, at 60
 * frames a second, so lifetimes are checked by counting frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/EffectRenderer.h"
#include "presentation/EffectPool.h"
#include "support/EngineFixture.h"

namespace {

// Each call makes a new Prefab value, so the reuse below shows that the pool matches requests by
// something other than the address of the Prefab passed in.
engine::Prefab Burst() {
    return {"Burst", [] {
                engine::GameObject* go = engine::GameObject::Create("Burst");
                go->AddComponent<engine::EffectRenderer>()->SetDuration(0.3f);
                return go;
            }};
}

const engine::Quaternion kIdentity(1.f, 0.f, 0.f, 0.f);

using EffectPoolTest = ct::test::EngineFixture;

}  // namespace

TEST_F(EffectPoolTest, AnEffectShowsForItsTimeThenComesBackForTheNextRequest) {
    engine::GameObject* a = EffectPool::Spawn(Burst(), {1.f, 0.f, 2.f}, kIdentity, 1.f);
    ASSERT_NE(a, nullptr);
    engine::GameObject* b = EffectPool::Spawn(Burst(), {3.f, 0.f, 0.f}, kIdentity, 1.f);
    EXPECT_NE(a, b);  // both on screen at once
    // 30 frames are half of the 1 s lifetime; the 31 that follow bring it to 61, one past the end.
    engine::World::RunFrames(30);
    EXPECT_TRUE(a->activeInHierarchy());
    engine::World::RunFrames(31);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(EffectPool::Idle(), 2u);

    const size_t live = engine::Object::LiveCount();
    // The real part comes first, as in kIdentity, so this is a half turn about y. It differs from
    // the first spawn's rotation, so a stale one would show.
    const engine::Quaternion turned(0.f, 0.f, 1.f, 0.f);
    engine::GameObject* again = EffectPool::Spawn(Burst(), {5.f, 0.f, 5.f}, turned, 1.f);
    EXPECT_TRUE(again == a || again == b);
    // An unchanged count of live objects shows that the request was served without building
    // anything.
    EXPECT_EQ(engine::Object::LiveCount(), live);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->position(), engine::Vector3(5.f, 0.f, 5.f));
    EXPECT_NEAR(glm::dot(again->transform()->rotation(), turned), 1.f, 1e-5f);
    // It plays from the start again, as a new copy would.
    auto* fx = again->GetComponent<engine::EffectRenderer>();
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->elapsed(), 0.f);
}

TEST_F(EffectPoolTest, AnEffectDestroyedElsewhereIsReplaced) {
    engine::GameObject* a = EffectPool::Spawn(Burst(), {0.f, 0.f, 0.f}, kIdentity, 0.5f);
    engine::World::RunFrames(40);
    ASSERT_EQ(EffectPool::Idle(), 1u);
    // The pool still counts this object as idle when it is destroyed; the frame that follows lets
    // the destruction take effect before the next request.
    engine::Object::Destroy(a);
    engine::World::RunFrame();
    engine::GameObject* b = EffectPool::Spawn(Burst(), {0.f, 0.f, 0.f}, kIdentity, 0.5f);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_TRUE(b->activeInHierarchy());
    // Nothing to build: nothing shown, nothing kept.
    EXPECT_EQ(EffectPool::Spawn(engine::Prefab{}, {0.f, 0.f, 0.f}, kIdentity, 1.f), nullptr);
}
