#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::TempDir;

namespace {
std::vector<std::string> MatchArgs(const TempDir& dir, const std::string& level) {
    return {"--headless", "--seed", "3", "--data-dir", dir.path(), "--map", "Zelphy", "--level", level, "--skip-tutorial",
            "--script", "-"};
}
}  // namespace

// A whole level with nobody on the player's board: every round is lost 3 s into its battle,
// surviving enemies hit the crystal, and the match ends as passed (hit points left after the
// last round) or lost (hit points gone).
TEST(MatchConsoleTest, EmptyBoardPlaysAWholeLevelToItsEnd) {
    TempDir dir;
    auto run = RunGame(MatchArgs(dir, "1"), "until Battle\ndump\nwait 1200\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["phase"], "Battle");
    EXPECT_EQ(dumps[0]["maxRound"], 10);
    EXPECT_EQ(dumps[0]["hp"], 20);  // 10 rounds + 10
    EXPECT_FALSE(dumps[0]["board"].empty());  // the first wave stands

    auto phases = run.Events("phase");
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases[0]["phase"], "Prepare");
    EXPECT_EQ(phases[0]["round"], 1);
    // Each loss comes 3 s after its battle began.
    double battleAt = -1;
    int rounds = 0;
    for (auto& p : phases) {
        if (p["phase"] == "Battle") battleAt = p["t"].get<double>();
        if (p["phase"] == "EndRound") {
            EXPECT_NEAR(p["t"].get<double>() - battleAt, 3.0, 0.02);
            ++rounds;
        }
    }
    auto results = run.Events("round");
    ASSERT_EQ(static_cast<int>(results.size()), rounds);
    for (auto& r : results) EXPECT_EQ(r["result"], "Lose");

    auto end = run.Events("end");
    ASSERT_EQ(end.size(), 1u);
    int hp = end[0]["hp"];
    if (end[0]["result"] == "Passed") {
        EXPECT_GT(hp, 0);
        EXPECT_EQ(end[0]["round"], 10);
    } else {
        EXPECT_EQ(end[0]["result"], "Lost");
        EXPECT_EQ(hp, 0);
    }
    EXPECT_LT(results.back()["hp"].get<int>(), 20);  // the crystal took hits along the way
    EXPECT_EQ(dumps[1]["hp"], hp);
}

TEST(MatchConsoleTest, LevelOutsideTheMapIsRefusedWithOneMessage) {
    TempDir dir;
    auto run = RunGame(MatchArgs(dir, "9"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("has 5 levels, no level 9"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(MatchConsoleTest, BrokenContentStopsTheStartNamingTheFile) {
    TempDir dir;
    std::filesystem::copy(CT_SOURCE_DATA_DIR, dir.path() + "/data", std::filesystem::copy_options::recursive);
    const std::string file = dir.path() + "/data/time.json";
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    text.replace(text.find("30"), 2, "\"soon\"");  // _timePrepare
    std::ofstream(file) << text;
    auto args = MatchArgs(dir, "1");
    args.insert(args.begin(), {"--content", dir.path() + "/data"});
    auto run = RunGame(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("time.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("_timePrepare"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(MatchConsoleTest, UntilAndKeyCommandsCheckTheirArguments) {
    TempDir dir;
    auto run = RunGame(MatchArgs(dir, "1"), "until Sometime\nkey Enter\nuntil Battle 1\nkey X\ndump\nclick hud.debug\nkey X\ndump\n");
    EXPECT_EQ(run.exitCode, 1);
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]["line"], 1);
    EXPECT_EQ(errors[1]["line"], 2);
    EXPECT_EQ(errors[2]["line"], 3);  // Battle is 35 s away
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["phase"], "Prepare");  // a debug key does nothing without the debug toggle
    EXPECT_EQ(dumps[1]["phase"], "Ready");    // debug key X
}
