// A whole 30-round level played headless through the console, as balance runs do it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "Console.h"
#include "ConsoleOutput.h"
#include "MatchConsole.h"
#include "engine/app/Display.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "match/BattleManager.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "match/GameStatics.h"
#include "frontend/MapSelectionConfig.h"
#include "frontend/LevelDataSelectionConfig.h"
#include "scenes/MainGameScene.h"

namespace {

// Level 5 of Zelphy has 30 rounds.
// state.range(0) != 0 gives the player enough hit points to fight all 30 rounds.
void BM_Headless30RoundLevel(benchmark::State& state) {
    static ContentLoadResult loaded = ContentLoader::Load();
    if (!loaded) {
        state.SkipWithError(loaded.Error().c_str());
        return;
    }
    std::FILE* sink = std::fopen("/dev/null", "w");
    double gameSeconds = 0, wallSeconds = 0;
    int rounds = 0;
    for (auto _ : state) {
        GameStatics::ResetAll();
        engine::Random::SeedAll(7);
        const auto& content = *loaded.Content();
        auto selected = content.SelectLevel(IdMapSelection::Zelphy, 4);
        GameManager::levelSelected = *selected;
        GameManager::skipTutorialThisRun = true;
        MainGameScene::SetContent({content.Heroes(), content.ExpTable(), content.Times(), nullptr});
        MainGameScene::Register();
        ct::ConsoleOutput out(false, sink);
        ct::Console console(out);
        ct::MatchConsole match(console, out);
        engine::SceneManager::LoadScene(MainGameScene::kName);
        engine::World::RunFrame();
        match.OnSceneLoaded();
        auto start = std::chrono::steady_clock::now();
        // Phase by phase until the match is over one way or the other.
        BattleManager* battle = BattleManager::Instance();
        if (state.range(0) != 0) battle->SetHP(10000);
        while (battle->HP() > 0 && battle->Round() <= 30) {
            if (console.Execute("until Waiting 200")) break;
            if (console.Execute("until Prepare 20")) break;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine::Time::time();
        rounds += battle->Round();
    }
    std::fclose(sink);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["game_per_wall"] = gameSeconds / wallSeconds;
    GameStatics::ResetAll();
}
BENCHMARK(BM_Headless30RoundLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
