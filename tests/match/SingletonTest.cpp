/*
 * Checks how a Singleton component comes into being and goes away: Instance() returns the live
 * one, finds a placed one or creates a named object, while Active() asks without creating.
 * SingletonAsset creates nothing on demand; Init() makes an object the current one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "match/Singleton.h"
#include "support/EngineFixture.h"

using namespace engine;

class TestManager : public Singleton<TestManager> {};
class TestAsset : public SingletonAsset<TestAsset> {};

namespace {
class SingletonTest : public ct::test::EngineFixture {};
}  // namespace

TEST_F(SingletonTest, InstanceCreatesOneNamedPersistentObject) {
    // Must come before the first Instance() call, which would create the object.
    EXPECT_FALSE(TestManager::Active());
    TestManager* m = TestManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->Name(), "TestManager");
    EXPECT_EQ(m->gameObject()->scene(), SceneManager::PersistentScene());
    EXPECT_EQ(TestManager::Instance(), m);
    EXPECT_EQ(FindObjectsOfType<TestManager>().size(), 1u);
    EXPECT_TRUE(TestManager::Active());
}

TEST_F(SingletonTest, InstanceFindsAPlacedOneFirst) {
    auto* placed = GameObject::Create("placed");
    World::BeginBuild();  // as in a scene build: placed before it wakes
    TestManager* m = placed->AddComponent<TestManager>();
    World::EndBuild();
    EXPECT_EQ(TestManager::Instance(), m);
}

TEST_F(SingletonTest, LaterDuplicateDestroysItsWholeObject) {
    TestManager* first = TestManager::Instance();
    auto* dupObject = GameObject::Create("dup");
    GameObject::Create("dupChild", dupObject->transform());
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
    Ref<GameObject> dup = dupObject;
    dupObject->AddComponent<TestManager>();
    EXPECT_FALSE(dup);
    EXPECT_EQ(GameObject::Find("dupChild"), nullptr);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonTest, DestroyedInstanceIsSearchedAndCreatedAgain) {
    TestManager* first = TestManager::Instance();
    Object::Destroy(first->gameObject());
    EXPECT_FALSE(TestManager::Active());
    World::RunFrame();
    // Not compared with first, because a new object may get the address of a freed one.
    TestManager* second = TestManager::Instance();
    EXPECT_TRUE(second->IsAlive());
    EXPECT_TRUE(TestManager::Active());
}

TEST_F(SingletonTest, AssetIsEmptyUntilInitAndLaterInitReplaces) {
    // The current asset is static state, so the test clears it to start from a known point.
    TestAsset::ResetInstance();
    EXPECT_EQ(TestAsset::Instance(), nullptr);
    TestAsset a, b;
    a.Init();
    EXPECT_EQ(TestAsset::Instance(), &a);
    b.Init();
    EXPECT_EQ(TestAsset::Instance(), &b);
}
