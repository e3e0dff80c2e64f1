// The autosave and its resume: writing the match at a Prepare (capture, text, one committed
// transaction) and continuing it (reading the text, building the match scene, rebuilding the
// match), next to a plain start of the same scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "BasicBot.h"
#include "LevelRun.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "match/BattleManager.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "match/GameStatics.h"
#include "match/MatchSave.h"
#include "scenes/MainGameScene.h"

namespace {

const std::shared_ptr<GameContent>& Content() {
    static std::shared_ptr<GameContent> content = [] {
        ContentLoadResult loaded = ContentLoader::Load();
        return loaded ? loaded.Content() : nullptr;
    }();
    return content;
}

/// A store of its own in a scratch directory, for the whole program.
void OwnStore() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ct-save-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetDataDirectory(dir.string());
    engine::PlayerPrefs::Open(dir / "prefs.sqlite");
}

void LoadMatch(const GameContent& content) {
    GameManager::levelSelected = *content.SelectLevel(IdMapSelection::Zelphy, 4);
    GameManager::skipTutorialThisRun = true;
    MainGameScene::SetContent({content.Heroes(), content.ExpTable(), content.Times(), nullptr});
    MainGameScene::Register();
    engine::SceneManager::LoadScene(MainGameScene::kName);
    engine::World::RunFrames(2);
}

/// The save of round 12 of level 5 of Zelphy as the built-in player leaves it (made once).
const std::string& MidMatchSave() {
    static std::string text;
    if (!text.empty() || !Content()) return text;
    OwnStore();
    static std::string* target = &text;
    {
        LevelRun run(*Content(), [] {
            MatchSave::SetContent(Content());
            MatchSave::Install();
            MatchSave::onSaved = [](const MatchSnapshot& save) {
                if (save.NextRound() == 12) *target = engine::PlayerPrefs::GetString(MatchSave::kKey, "");
            };
        });
        ct::BasicBot bot(run.console, run.out);
        bot.Play();
    }
    MatchSave::onSaved = nullptr;
    BattleManager::onPrepareStarting = nullptr;
    GameStatics::ResetAll();
    return text;
}

void BM_MatchSave(benchmark::State& state) {
    const std::string& text = MidMatchSave();
    if (text.empty()) return state.SkipWithError("no save of round 12");
    std::string error;
    MatchSave::SetPending(*MatchSave::Decode(text, error));
    LoadMatch(*Content());
    for (auto _ : state) benchmark::DoNotOptimize(MatchSave::SaveNow());
    state.counters["bytes"] = static_cast<double>(text.size());
    GameStatics::ResetAll();
}
BENCHMARK(BM_MatchSave)->Unit(benchmark::kMillisecond);

/// range(0) = 1: continue the save; 0: a plain start of the same level, for comparison.
void BM_MatchContinue(benchmark::State& state) {
    const std::string& text = MidMatchSave();
    if (text.empty()) return state.SkipWithError("no save of round 12");
    for (auto _ : state) {
        if (state.range(0)) {
            std::string error;
            std::optional<MatchSnapshot> save = MatchSave::Decode(text, error);
            if (!save) return state.SkipWithError(error.c_str());
            MatchSave::SetPending(std::move(*save));
        }
        LoadMatch(*Content());
        state.PauseTiming();
        if (BattleManager::Instance()->Round() != (state.range(0) ? 12 : 1)) state.SkipWithError("not at the expected round");
        GameStatics::ResetAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatchContinue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
