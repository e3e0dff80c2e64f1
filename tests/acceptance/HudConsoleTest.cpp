#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::EmptyWavesContent;
using ct::test::TempDir;

namespace {

std::vector<std::string> Args(const TempDir& data, const std::string& map, const std::string& level) {
    return {"--headless", "--seed", "3", "--data-dir", data.path(), "--map", map, "--level", level, "--skip-tutorial", "--script", "-"};
}

}  // namespace

// Nobody on the board: every wave survives and hits the crystal until it falls. The defeat popup
// opens with the last hit point and the match ends as lost, once.
TEST(HudConsoleTest, AWholeMatchEndsInTheDefeatPopup) {
    TempDir dir;
    auto run = RunGame(Args(dir, "Zelphy", "1"), "dump\nwait 600\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    for (const char* popup : {"levelInfo", "heroInfo", "traits", "exit", "tutorial", "result", "completed"})
        EXPECT_EQ(dumps[0]["popups"][popup], false) << popup;
    EXPECT_TRUE(dumps[0]["notification"].is_null());

    auto end = run.Events("end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["result"], "Lost");
    EXPECT_EQ(end[0]["hp"], 0);
    EXPECT_EQ(dumps[1]["popups"]["result"], true);
    EXPECT_EQ(dumps[1]["popups"]["completed"], false);
    // Nothing is told after the end: the phase stays where the fall left it.
    auto phases = run.Events("phase");
    ASSERT_FALSE(phases.empty());
    EXPECT_LE(phases.back()["t"].get<double>(), end[0]["t"].get<double>() + 0.02);
}

// Two rounds without enemies are two wins; after the last one the level-completed popup opens,
// the match ends as passed, and the level's rewards are in the wallet.
TEST(HudConsoleTest, AWholeMatchEndsInTheLevelCompletedPopup) {
    TempDir dir;
    TempDir content;
    std::vector<std::string> args = Args(dir, "Zelphy", "1");
    args.insert(args.begin(), {"--content", EmptyWavesContent(content, 2)});
    auto run = RunGame(args, "wait 200\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto end = run.Events("end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["result"], "Passed");
    EXPECT_EQ(end[0]["round"], 2);
    EXPECT_GT(end[0]["hp"].get<int>(), 0);
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["popups"]["completed"], true);
    EXPECT_EQ(dumps[0]["popups"]["result"], false);
    for (auto& r : run.Events("round")) EXPECT_EQ(r["result"], "Win");
}

// Without --skip-tutorial and with nothing stored, the first match waits in Start behind the help
// pages, paused, and tells no phase.
TEST(HudConsoleTest, TheFirstMatchWaitsForTheTutorial) {
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--seed", "3", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1", "--script", "-"};
    auto run = RunGame(args, "wait 5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["phase"], "Start");
    EXPECT_EQ(dumps[0]["popups"]["tutorial"], true);
    EXPECT_EQ(dumps[0]["timeScale"], 0);
    EXPECT_TRUE(run.Events("phase").empty());
}

// The free re-roll's advert through the console: the dump tells its seconds and whether Skip is
// offered, ad.skip refuses until it is, and the advert's end is the shop's free roll.
TEST(HudConsoleTest, AdvertShowsInTheDumpAndSkipsFromItsSkipTime) {
    TempDir dir;
    std::vector<std::string> args = Args(dir, "Zelphy", "1");
    for (const char* set : {"ads.seconds=3", "ads.skipAfter=1"}) {
        args.push_back("--set");
        args.push_back(set);
    }
    auto run = RunGame(args, "wait 0.5\ndump\nclick shop.ad\nwait 0.5\ndump\nclick ad.skip\nwait 0.6\ndump\nclick ad.skip\ndump\n");
    EXPECT_EQ(run.exitCode, 1) << "the early skip fails";
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["popups"]["ad"], false);
    ASSERT_TRUE(dumps[1]["popups"]["ad"].is_object());
    EXPECT_NEAR(dumps[1]["popups"]["ad"]["seconds"].get<double>(), 2.5, 0.05);
    EXPECT_EQ(dumps[1]["popups"]["ad"]["skippable"], false);
    EXPECT_NEAR(dumps[2]["popups"]["ad"]["seconds"].get<double>(), 1.9, 0.05);
    EXPECT_EQ(dumps[2]["popups"]["ad"]["skippable"], true);
    EXPECT_EQ(dumps[3]["popups"]["ad"], false);
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]["message"].get<std::string>().find("ad.skip"), std::string::npos);
    EXPECT_NE(errors[0]["message"].get<std::string>().find("hidden"), std::string::npos);
}
