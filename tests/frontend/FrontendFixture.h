#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "scenes/FrontendScenes.h"
#include "services/ServiceFixture.h"

namespace ct::test {

/// The front-end scenes over the shipped content, with a fresh settings store, the interface's
/// input path and a stand-in "MainGame" (the match itself is not under test here).
class FrontendFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::Input::Install();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        GameManager::Reset();
        static std::shared_ptr<GameContent> content = ContentLoader::Load().Content();
        ASSERT_TRUE(content);
        FrontendScenes::Register(content);
        engine::SceneManager::Register("MainGame", [] {});
    }
    void TearDown() override {
        GameManager::Reset();
        ServiceFixture::TearDown();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    void Open(const std::string& scene, int frames = 30) {
        engine::SceneManager::LoadScene(scene);
        engine::World::RunFrames(frames);
    }
    /// Presses a button by its console name the way a finger does; false when it cannot be pressed.
    static ::testing::AssertionResult Press(const std::string& name) {
        auto r = engine::EventSystem::ClickButton(name);
        if (!r) return ::testing::AssertionFailure() << name << ": " << r.message;
        engine::World::RunFrame();
        return ::testing::AssertionSuccess();
    }
    static const GameContent& Content() { return *FrontendScenes::Content(); }
};

}  // namespace ct::test
