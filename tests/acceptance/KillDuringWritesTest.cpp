// The real game killed with SIGKILL at random moments while it saves a switch, a level's reward
// and progress; every restart must find the store whole and holding everything the game had
// acknowledged. CT_KILL_TRIALS makes it longer (scripts/soak).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "frontend/GamePrefs.h"
#include "support/GameProcess.h"

using ct::test::GameRun;
using ct::test::RunGame;
using ct::test::TempDir;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// One empty round after a short Prepare: the level is passed in a few seconds of game time.
std::string QuickLevelContent(const TempDir& dir) {
    const std::string out = ct::test::EmptyWavesContent(dir, 1);
    nlohmann::ordered_json times = nlohmann::ordered_json::parse(std::ifstream(out + "/time.json"));
    times["_timePrepare"] = 2;
    times["_timeEndRound"] = 1;
    std::ofstream(out + "/time.json") << times.dump();
    return out;
}

bool StoreMovedAside(const std::string& dataDir) {
    for (auto& e : std::filesystem::directory_iterator(dataDir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(KillDuringWritesTest, EveryRestartFindsWhatWasAcknowledged) {
    const int trials = EnvInt("CT_KILL_TRIALS", 8);
    TempDir content, data;
    const std::string contentDir = QuickLevelContent(content);
    const nlohmann::json level =
        nlohmann::json::parse(std::ifstream(contentDir + "/levels/Zelphy.json"))["m_levels"][0];
    const int rewardCoin = level["m_rewardCoin"], rewardCash = level["m_rewardCash"];
    ASSERT_GT(rewardCoin, 0);
    const std::vector<std::string> args = {"--headless", "--content", contentDir, "--data-dir", data.path(), "--map",
                                           "Zelphy", "--level", "1", "--skip-tutorial", "--script", "-"};
    // The dump after the switch acknowledges it; the end event acknowledges the reward.
    const std::string script = "click hud.settings\nclick settings.music\nclick settings.close\ndump\nwait 11.05\n";
    const std::filesystem::path store = std::filesystem::path(data.path()) / engine::PlayerPrefs::kFileName;

    // An untouched run sets how long a run lasts, so the kills spread over all of it.
    const auto start = std::chrono::steady_clock::now();
    GameRun whole = RunGame(args, script);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_EQ(whole.Events("end").size(), 1u) << whole.out;

    std::mt19937 rng(20261224);
    int acknowledgedWins = 1, killed = 0;
    bool music = false;  // the first run switched it off
    for (int trial = 0; trial <= trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        bool switchAcknowledged = true, mayHaveSwitched = false;
        if (trial > 0) {
            // Every other kill falls in the last fifth of the run, where the reward is written.
            const double at = trial % 2 ? std::uniform_real_distribution<double>(0.8, 1.0)(rng)
                                        : std::uniform_real_distribution<double>(0.0, 1.0)(rng);
            const auto delay = std::chrono::microseconds(static_cast<int64_t>(at * static_cast<double>(runTime.count())));
            GameRun run = RunGame(args, script, delay);
            killed += run.exitCode == 128 + SIGKILL ? 1 : 0;
            switchAcknowledged = !run.Events("dump").empty();
            mayHaveSwitched = !switchAcknowledged;
            acknowledgedWins += static_cast<int>(run.Events("end").size());
        }
        ASSERT_FALSE(StoreMovedAside(data.path())) << "the store was damaged";
        ASSERT_TRUE(engine::PlayerPrefs::Open(store));
        const int coin = GamePrefs::Coin(), cash = GamePrefs::Cash();
        const int wins = coin / rewardCoin;
        // Whole rewards only, and never fewer than the game told of.
        EXPECT_EQ(coin, wins * rewardCoin);
        EXPECT_EQ(cash, wins * rewardCash);
        EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Zelphy), wins > 0 ? 0 : -1);
        EXPECT_GE(wins, acknowledgedWins);
        EXPECT_LE(wins, trial + 1);
        acknowledgedWins = wins;
        const bool now = GamePrefs::MusicEnabled();
        if (trial > 0 && switchAcknowledged) music = !music;
        EXPECT_TRUE(now == music || (mayHaveSwitched && now == !music)) << "music switch";
        music = now;
        engine::PlayerPrefs::Close();
    }
    std::printf("kill: %d runs killed during writes, %d rewards whole, nothing acknowledged lost\n", killed,
                acknowledgedWins);
}
