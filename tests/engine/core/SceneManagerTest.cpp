/*
 * Tests scene switching and object lookup. The fixture registers two scenes whose builders each
 * create one object with a Marker, so a search shows which scene was built. Loading only files a
 * request; World::RunFrame carries it out, so the tests run a frame before they look for the new
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Marker : public Behaviour {};

class SceneManagerTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("A", [] { GameObject::Create("inA")->AddComponent<Marker>(); });
        SceneManager::Register("B", [] { GameObject::Create("inB")->AddComponent<Marker>(); });
    }
};

}  // namespace

TEST_F(SceneManagerTest, LoadSwitchesAtEndOfFrameAndKeepsPersistentObjects) {
    SceneManager::LoadScene("A");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    World::RunFrame();
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "A");
    // Held by Ref, so that it can be tested after its scene is gone.
    Ref<GameObject> inA = GameObject::Find("inA");
    auto* keeper = GameObject::Create("keeper");
    GameObject::Create("keeperChild", keeper->transform());
    // Only the parent is marked as persistent; its child has to survive along with it.
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> keep = keeper;

    std::vector<std::string> loaded;
    // Added after "A" has loaded, so only "B" is recorded.
    SceneManager::AddSceneLoadedListener([&](Scene* s) { loaded.push_back(s->name()); });
    SceneManager::LoadScene("B");
    World::RunFrame();
    EXPECT_EQ(loaded, std::vector<std::string>{"B"});
    EXPECT_FALSE(inA);
    EXPECT_TRUE(keep);
    EXPECT_NE(GameObject::Find("keeperChild"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    // The active scene is searched first, then the persistent objects.
    keep->AddComponent<Marker>();
    auto all = FindObjectsOfType<Marker>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "inB");
    EXPECT_EQ(all[1]->Name(), "keeper");
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("A");
    // Switched off before any frame runs, as a single frame could otherwise finish the load.
    op->allowSceneActivation = false;
    World::RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(SceneManager::GetActiveScene()->name(), "A");
    op->allowSceneActivation = true;
    World::RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithALogLine) {
    LogCapture log;
    SceneManager::LoadScene("Nope");
    World::RunFrame();
    EXPECT_EQ(log.Count("no scene named 'Nope'"), 1u);
    // The refused load still returns an operation, already done, so code waiting on it does not
    // wait forever.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nope")->isDone());
}

TEST_F(SceneManagerTest, InactiveObjectsAreNotFound) {
    auto* go = GameObject::Create("hidden");
    go->AddComponent<Marker>();
    go->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}
