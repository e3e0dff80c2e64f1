#pragma once
// A headless run of level 5 of Zelphy as the game itself runs it, shared by the benchmarks that
// play whole matches through the console.
#include <cstdio>
#include <functional>

#include "Console.h"
#include "ConsoleOutput.h"
#include "HudConsole.h"
#include "MatchConsole.h"
#include "ShopConsole.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "match/GameStatics.h"
#include "scenes/MainGameScene.h"

/// The consoles a headless run has, over level 5 of Zelphy (30 rounds) loaded and started with
/// seed 7. `beforeLoad` runs after the reset and before the match scene loads (hooks a benchmark
/// needs in place when the first Prepare begins).
struct LevelRun {
    std::FILE* sink = std::fopen("/dev/null", "w");
    ct::ConsoleOutput out{false, sink};
    ct::Console console{out};
    ct::MatchConsole match{console, out};
    ct::ShopConsole shop{console, out};
    ct::HudConsole hud{console, out};

    explicit LevelRun(const GameContent& content, const std::function<void()>& beforeLoad = {}) {
        GameStatics::ResetAll();
        // As the game itself runs: without input and the event system every click and drag is lost.
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::Random::SeedAll(7);
        if (beforeLoad) beforeLoad();
        GameManager::levelSelected = *content.SelectLevel(IdMapSelection::Zelphy, 4);
        GameManager::skipTutorialThisRun = true;
        MainGameScene::SetContent({content.Heroes(), content.ExpTable(), content.Times(), nullptr});
        MainGameScene::Register();
        engine::SceneManager::LoadScene(MainGameScene::kName);
        engine::World::RunFrame();
        match.OnSceneLoaded();
        hud.OnSceneLoaded();
    }
    ~LevelRun() {
        GameStatics::ResetAll();
        std::fclose(sink);
    }
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;
};
