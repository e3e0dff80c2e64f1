#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::TempDir;

namespace {

std::vector<std::string> Args(const TempDir& dir, const char* map) {
    return {"--headless", "--seed", "4", "--data-dir", dir.path(), "--map", map, "--level", "1", "--skip-tutorial"};
}

// The built-in player takes the whole first level through the console's own actions and reports
// each round once.
TEST(BotTest, BasicBotPlaysTheFirstLevelToAWin) {
    TempDir dir;
    auto args = Args(dir, "Crystal");
    args.insert(args.end(), {"--bot", "basic"});
    auto run = RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto bots = run.Events("bot");
    ASSERT_EQ(bots.size(), 10u);
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i]["round"], static_cast<int>(i) + 1);
        for (const char* field : {"result", "hp", "coin", "level", "units", "t"}) EXPECT_TRUE(bots[i].contains(field)) << field;
    }
    EXPECT_GE(bots.back()["units"].get<int>(), 1);
    auto ends = run.Events("end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["result"], "Passed");
}

TEST(BotTest, TheConsoleHandsTheMatchToTheBotAndRefusesUnknownPlayers) {
    TempDir dir;
    auto args = Args(dir, "Zelphy");
    args.insert(args.end(), {"--script", "-"});
    auto run = RunGame(args, "bot clever\nbot basic\ndump\n");
    EXPECT_EQ(run.exitCode, 1);  // the first line failed
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["message"], "bot: unknown player 'clever' (basic, smart)");
    EXPECT_EQ(run.Events("bot").size(), 10u);
    EXPECT_EQ(run.Events("end").size(), 1u);

    auto bad = RunGame({"--headless", "--bot", "clever"});
    EXPECT_EQ(bad.exitCode, 2);
}

// A screenshot asked for beside a bot or a script shows where they leave the game: they drive the
// run first (the shot once took their place, so the bot never played).
TEST(BotTest, AScreenshotBesideABotOrAScriptIsTakenWhereTheyEnd) {
    TempDir dir;
    const std::string afterBot = dir.path() + "/bot.png", afterScript = dir.path() + "/script.png";
    auto args = Args(dir, "Crystal");
    args.insert(args.end(), {"--bot", "basic", "--screenshot", afterBot});
    auto run = RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Events("bot").size(), 10u);
    EXPECT_EQ(run.Events("end").size(), 1u);
    EXPECT_GT(std::filesystem::file_size(afterBot), 0u);

    args = Args(dir, "Zelphy");
    args.insert(args.end(), {"--script", "-", "--screenshot", afterScript});
    run = RunGame(args, "until Prepare 10\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.Events("dump").size(), 1u);
    EXPECT_EQ(run.Events("dump")[0]["phase"], "Prepare");
    EXPECT_GT(std::filesystem::file_size(afterScript), 0u);
}

// A bot that cannot finish its match says why and fails; it never ends quietly without an end event.
TEST(BotTest, ABotThatCannotPlayTheMatchFailsSayingWhy) {
    TempDir dir;
    auto run = RunGame({"--headless", "--seed", "4", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1", "--bot", "basic"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]["message"].get<std::string>().find("help pages are open"), std::string::npos) << errors[0];
    EXPECT_TRUE(run.Events("end").empty());
}

}  // namespace
