// Whole levels played headless through the console, as balance runs and bots do it, and one battle frame of the match scene.
#include <benchmark/benchmark.h>

#include <memory>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include "BasicBot.h"
#include "LevelRun.h"
#include "Console.h"
#include "ConsoleOutput.h"
#include "HudConsole.h"
#include "MatchConsole.h"
#include "ShopConsole.h"
#include "engine/app/Display.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "heroes/Hero.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "presentation/ArtNames.h"
#include "presentation/ArtSetup.h"
#include "presentation/ExtentionsMethod.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "match/GameStatics.h"
#include "frontend/MapSelectionConfig.h"
#include "frontend/LevelDataSelectionConfig.h"
#include "scenes/FrontendScenes.h"
#include "scenes/MainGameScene.h"

namespace {

std::shared_ptr<const GameContent> SharedShippedContent(benchmark::State& state) {
    static ContentLoadResult loaded = ContentLoader::Load();
    if (!loaded) state.SkipWithError(loaded.Error().c_str());
    return loaded ? loaded.Content() : nullptr;
}

const GameContent* ShippedContent(benchmark::State& state) { return SharedShippedContent(state).get(); }

/// Plays level 5 of Zelphy once per iteration with `play` (after raising the hit points to `hp`
/// when positive) and reports game time, rounds and game seconds per wall second.
void TimeLevel(benchmark::State& state, int hp, const std::function<void(LevelRun&)>& play) {
    const GameContent* content = ShippedContent(state);
    if (!content) return;
    double gameSeconds = 0, wallSeconds = 0;
    int rounds = 0;
    for (auto _ : state) {
        LevelRun run(*content);
        if (hp > 0) BattleManager::Instance()->SetHP(hp);
        auto start = std::chrono::steady_clock::now();
        play(run);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine::Time::time();
        rounds += BattleManager::Instance()->Round();
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["game_per_wall"] = gameSeconds / wallSeconds;
}

// state.range(0) != 0 gives the player enough hit points to fight all 30 rounds.
void BM_Headless30RoundLevel(benchmark::State& state) {
    TimeLevel(state, state.range(0) != 0 ? 10000 : 0, [](LevelRun& run) {
        // Phase by phase until the match is over one way or the other.
        BattleManager* battle = BattleManager::Instance();
        while (battle->HP() > 0 && battle->Round() <= 30) {
            if (run.console.Execute("until Waiting 200")) break;
            if (run.console.Execute("until Prepare 20")) break;
        }
    });
}
BENCHMARK(BM_Headless30RoundLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The built-in bot buys, merges, places and force-starts every round of the 30, with hit points
// enough to last them all: the budgeted whole-level run.
void BM_BotPlays30RoundLevel(benchmark::State& state) {
    int refused = 0, fielded = 0;
    TimeLevel(state, 10000, [&](LevelRun& run) {
        ct::BasicBot bot(run.console, run.out);
        if (auto error = bot.Play()) state.SkipWithError(error->c_str());
        refused += static_cast<int>(bot.Refused().size());
        fielded += static_cast<int>(BattleManager::Instance()->LengthHero());
    });
    // A bot whose clicks are lost fields nobody: that run measured an empty match, not this one.
    if (fielded == 0) state.SkipWithError("the bot fielded no hero: its input never reached the game");
    state.counters["refused"] = benchmark::Counter(refused, benchmark::Counter::kAvgIterations);
    state.counters["heroes"] = benchmark::Counter(fielded, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotPlays30RoundLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Puts 16 catalogue heroes a side on the board with 200 more running tweens and starts the fight.
/// Returns the battle manager.
BattleManager* StartBattle32(LevelRun& run) {
    BattleManager* battle = BattleManager::Instance();
    battle->SetHP(10000);
    run.console.Execute("until Prepare 20");
    BoardManager* board = BoardManager::instance();
    std::vector<HeroConfig*> heroes = HeroFactory::Instance()->GetConfigs();
    size_t next = 0;
    for (int y = 0; y < 8; ++y)
        for (int x : {0, 1}) {
            HeroConfig* a = heroes[next++ % heroes.size()];
            HeroConfig* b = heroes[next++ % heroes.size()];
            if (Hero* h = board->SpawnPlayer(a->PrefabHero(), {x, y}, ExtentionsMethod::IsAir(a->HeroID()))) battle->OnHeroJoinBoard(h);
            board->SpawnEnemy(b->PrefabHero(), {7 - x, y}, ExtentionsMethod::IsAir(b->HeroID()), 1);
        }
    engine::GameObject* spinner = engine::GameObject::Create("Spinners");
    for (int i = 0; i < 200; ++i)
        engine::Tween::To(spinner, [] { return 0.f; }, [](float) {}, 1.f, 0.5f + 0.01f * static_cast<float>(i)).SetLoops(-1);
    // Straight to the fight: the ready phase would bring the level's own wave and trim the board to the limit.
    battle->SetStatusBattle(StatusBattle::Battle);
    engine::World::RunFrame();
    return battle;
}

/// Runs frames while the battle lasts (at most a minute of game time); returns how many. Its own
/// function, so an instruction profile can single out the battle frames
/// (valgrind --tool=callgrind --toggle-collect='*RunBattleFrames*').
[[gnu::noinline]] int RunBattleFrames(BattleManager* battle) {
    int n = 0;
    for (; battle->StatusBattle() == StatusBattle::Battle && n < 3600; ++n) engine::World::RunFrame();
    return n;
}

// One frame of a battle in the match scene: 16 catalogue heroes a side with their bars, the
// interface, and 200 more running tweens. Each iteration fights one battle; the time reported is
// the mean frame while the battle phase lasts.
void BM_MatchBattleFrame32Units(benchmark::State& state) {
    const GameContent* content = ShippedContent(state);
    if (!content) return;
    double frames = 0, units = 0;
    for (auto _ : state) {
        LevelRun run(*content);
        BattleManager* battle = StartBattle32(run);
        units += static_cast<double>(engine::FindObjectsOfType<Hero>().size());
        auto start = std::chrono::steady_clock::now();
        const int n = RunBattleFrames(battle);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(n > 0 ? wall / n : 0.0);
        frames += n;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["units"] = benchmark::Counter(units, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchBattleFrame32Units)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

/// Draws the running match with the software renderer at width x height, one frame of game
/// logic between drawings, and reports the mean drawing time (building the list and rendering).
/// With `art` the installed art set's sprites, portraits and landscape are drawn, as players see it.
void DrawMatch(benchmark::State& state, int width, int height, bool battle, bool art) {
    const GameContent* content = ShippedContent(state);
    if (!content) return;
    if (art) {
        std::ostringstream missing;
        if (std::string e = ArtSetup::Install(ContentLoader::DefaultDirectory(), missing); !e.empty()) {
            state.SkipWithError(e.c_str());
            return;
        }
        if (!engine::ArtLibrary::Available()) {
            ArtSetup::Reset();  // the mapping was installed; the next benchmark draws without it
            state.SkipWithError(missing.str().c_str());
            return;
        }
        ArtNames::Bind(*content);
    }
    engine::Screen::SetResolution(width, height);
    LevelRun run(*content);
    if (battle) StartBattle32(run);
    else run.console.Execute("until Prepare 20");  // the shop slides in at every prepare
    engine::World::RunFrames(60);
    auto renderer = engine::SdlRenderer::CreateSoftware(width, height);
    if (!renderer) {
        if (art) ArtSetup::Reset();
        state.SkipWithError("no software renderer");
        return;
    }
    engine::DrawList list;
    const engine::Color clear = engine::Camera::main() ? engine::Camera::main()->backgroundColor() : engine::Color::Black();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::RunFrame();
        state.ResumeTiming();
        engine::SceneRenderer::Build(list, engine::Camera::main());
        renderer->Render(list, clear);
        ++frames;
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    state.counters["ground_redraws"] = frames > 0 ? static_cast<double>(renderer->groundRedraws()) / frames : 0.0;
    state.counters["phase"] = static_cast<double>(static_cast<int>(BattleManager::Instance()->StatusBattle()));
    engine::Screen::SetResolution(1280, 720);
    ArtSetup::Reset();
}

// Arguments: width, height, and 1 to draw with the installed art set (skipped without it).
void BM_DrawMatchBattleFrame(benchmark::State& state) {
    DrawMatch(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true, state.range(2) != 0);
}
BENCHMARK(BM_DrawMatchBattleFrame)
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_DrawMatchPrepareShopOpen(benchmark::State& state) { DrawMatch(state, 1280, 720, false, state.range(0) != 0); }
BENCHMARK(BM_DrawMatchPrepareShopOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

// One frame of the hero library with a hero shown (the turntable and the stage's fit run every
// frame), drawing left out; the painted tokens stand in for the art set.
void BM_LibraryFrame(benchmark::State& state) {
    std::shared_ptr<const GameContent> content = SharedShippedContent(state);
    if (!content) return;
    GameStatics::ResetAll();
    FrontendScenes::Register(content);
    engine::SceneManager::LoadScene("HeroInfomation");
    engine::World::RunFrames(60);
    for (auto _ : state) engine::World::RunFrame();
    GameStatics::ResetAll();
}
BENCHMARK(BM_LibraryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
