#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::TempDir;
using Json = nlohmann::json;

namespace {

std::vector<std::string> BootArgs(const TempDir& dir) {
    return {"--headless", "--seed", "2", "--data-dir", dir.path(), "--skip-tutorial", "--script", "-"};
}

std::vector<std::string> Statuses(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& cell : dump["menu"]["levels"]) out.push_back(cell["status"]);
    return out;
}

bool HasErrorAbout(const ct::test::GameRun& run, const std::string& text) {
    for (const Json& e : run.Events("error"))
        if (e["message"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// A plain start boots, passes the version gate to the menu, opens a map, is refused a locked
// level, wins level 1 with the bot, and comes back to that map's levels with level 2 open and
// the wallet paid; a second start in the same data directory still sees it.
TEST(FrontendConsoleTest, BootPlayAndComeBackToTheLevelList) {
    TempDir dir;
    const std::string script =
        "until-scene MainMenu 20\n"
        "dump\n"
        "click menu.map.1\n"
        "step 40\n"
        "dump\n"
        "click levels.level.2\n"
        "step 5\n"
        "dump\n"
        "click levels.level.1\n"
        "until-scene MainGame 20\n"
        "bot basic\n"
        "wait 3\n"
        "click completed.ok\n"
        "step 60\n"
        "dump\n"
        "until-scene MainMenu 30\n"
        "step 40\n"
        "dump\n";
    auto run = RunGame(BootArgs(dir), script);
    auto scenes = run.Events("scene");
    ASSERT_GE(scenes.size(), 3u) << run.err;
    EXPECT_EQ(scenes[0]["name"], "Boot");
    EXPECT_EQ(scenes[1]["name"], "MainMenu");
    EXPECT_EQ(scenes[2]["name"], "MainGame");

    auto dumps = run.Events("dump");
    ASSERT_GE(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["menu"]["coins"], 0);
    EXPECT_EQ(dumps[0]["menu"]["cash"], 0);
    EXPECT_TRUE(dumps[0]["menu"]["levels"].is_null());
    EXPECT_EQ(dumps[1]["menu"]["map"], "Zelphy");
    EXPECT_EQ(Statuses(dumps[1]), (std::vector<std::string>{"DoAction", "Locked", "Locked", "Locked", "Locked"}));
    EXPECT_EQ(dumps[2]["scene"], "MainMenu");  // refused: still on the level list
    EXPECT_EQ(dumps[2]["notification"], "Level is locked");

    auto ends = run.Events("end");
    ASSERT_EQ(ends.size(), 1u) << run.out;
    // The seeded bot wins level 1, so the way back through the level-completed popup is taken.
    ASSERT_EQ(ends[0]["result"], "Passed") << ends[0].dump();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(dumps.size(), 5u);
    // A second after OK the loader's fades still run over the match: no instant switch.
    EXPECT_EQ(dumps[3]["scene"], "MainGame");
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_EQ(scenes[3]["name"], "MainMenu");
    EXPECT_GT(scenes[3]["t"].get<double>(), dumps[3]["t"].get<double>());
    const Json& back = dumps[4];
    EXPECT_EQ(back["scene"], "MainMenu");
    EXPECT_EQ(back["menu"]["map"], "Zelphy");
    EXPECT_EQ(Statuses(back), (std::vector<std::string>{"Completed", "DoAction", "Locked", "Locked", "Locked"}));
    EXPECT_EQ(back["menu"]["coins"], 100);  // level 1 of Zelphy pays 100 coins and 5 cash
    EXPECT_EQ(back["menu"]["cash"], 5);

    auto again = RunGame(BootArgs(dir), "until-scene MainMenu 20\ndump\nclick menu.map.1\nstep 40\ndump\n");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    auto later = again.Events("dump");
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]["menu"]["coins"], 100);
    EXPECT_EQ(later[0]["menu"]["cash"], 5);
    EXPECT_EQ(Statuses(later[1]), (std::vector<std::string>{"Completed", "DoAction", "Locked", "Locked", "Locked"}));
}

// A run started straight in a match still has the loader and a user id: leaving by the exit
// question fades out behind the loading screen, and the quit event carries the configured id.
TEST(FrontendConsoleTest, LeavingAMatchStartedByMapFadesThroughTheLoader) {
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--seed", "5", "--data-dir", dir.path(), "--skip-tutorial",
                                     "--map", "Crystal", "--level", "2", "--script", "-"};
    const std::string script =
        "until Prepare 10\n"
        "wait 1\n"
        "click hud.back\n"
        "wait 0.5\n"
        "click exit.yes\n"
        "wait 0.8\n"
        "dump\n"
        "until-scene MainMenu 10\n"
        "dump\n";
    auto run = RunGame(args, script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "MainGame");  // the overlay is still fading in and out
    EXPECT_EQ(dumps[1]["scene"], "MainMenu");
    EXPECT_TRUE(dumps[1]["menu"]["levels"].is_null()) << "a left match opens the menu as usual";
    auto scenes = run.Events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_GE(scenes[1]["t"].get<double>() - dumps[0]["t"].get<double>(), 0.1);

    std::ifstream file(std::filesystem::path(dir.path()) / "analytics" / "primary.jsonl");
    std::vector<Json> quits;
    for (std::string line; std::getline(file, line);)
        if (Json e = Json::parse(line); e["params"].contains("quitMatch")) quits.push_back(e);
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"]["quitMatch"], "Crystal_1_1");
    EXPECT_EQ(quits[0]["userId"], "velmora");
}

// A local version document is read at once, so its panel is up after the same frames every run.
TEST(FrontendConsoleTest, ANewerVersionStopsOnTheUpdatePanel) {
    TempDir dir;
    const std::string doc = dir.path() + "/version.json";
    {
        std::FILE* f = std::fopen(doc.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(R"({"version":"99","urlAndroid":"file:///etc/passwd"})", f);
        std::fclose(f);
    }
    auto args = BootArgs(dir);
    args.insert(args.begin(), {"--set", "version.url=file://" + doc});
    auto run = RunGame(args, "step 120\ndump\nclick update.open\nstep 2\nuntil-scene MainMenu 3\n");
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 1u) << run.err;
    EXPECT_EQ(dumps[0]["scene"], "Boot");
    // The button works, but a store address that is not a web page is never opened.
    EXPECT_FALSE(HasErrorAbout(run, "update.open"));
    EXPECT_NE(run.err.find("not opened"), std::string::npos);
    EXPECT_TRUE(HasErrorAbout(run, "scene MainMenu not reached"));
}

}  // namespace
