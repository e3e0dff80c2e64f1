#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/GameProcess.h"
#include "support/ScreenshotPixels.h"

using ct::test::RunGame;
using ct::test::TempDir;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> MatchArgs(const TempDir& dir, uint32_t seed) {
    return {"--headless", "--seed", std::to_string(seed), "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1",
            "--skip-tutorial", "--script", "-"};
}

/// The match's story: every phase and round event, times included.
std::vector<std::string> Story(const ct::test::GameRun& run) {
    std::vector<std::string> story;
    for (auto& e : run.Events())
        if (e["event"] == "phase" || e["event"] == "round" || e["event"] == "end") story.push_back(e.dump());
    return story;
}

std::vector<fs::path> Replays(const TempDir& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(fs::path(dir.path()) / "replays", ec)) files.push_back(entry.path());
    return files;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Two rounds with heroes bought, placed and moved, then the match is left through the exit question.
const char* kPlayed =
    "until Prepare\nwait 0.5\nclick shop.buy.1\nclick shop.close\ndrag slot:1 cell:0,3\nclick hud.forcestart\n"
    "until Prepare\nwait 0.5\nclick shop.buy.2\nclick shop.close\ndrag slot:1 cell:1,4\ndrag cell:1,4 cell:2,2\nclick hud.forcestart\n"
    "until Prepare\nwait 0.3\nclick hud.back\nclick exit.yes\nuntil-scene MainMenu\n";

/// One recorded match, shared by the tests of its playback.
class ReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new TempDir;
        played = new ct::test::GameRun(RunGame(MatchArgs(*dir, 5), kPlayed));
    }
    static void TearDownTestSuite() {
        delete played;
        delete dir;
    }
    void SetUp() override {
        ASSERT_EQ(played->exitCode, 0) << played->out << played->err;
        std::vector<fs::path> files = Replays(*dir);
        ASSERT_EQ(files.size(), 1u);
        replay = files[0];
    }
    static inline TempDir* dir = nullptr;
    static inline ct::test::GameRun* played = nullptr;
    fs::path replay;
};

// The recorded match played back gives the same events at the same times, at 4x (the default
// of a replay) and at 1x: a faster game runs more steps a frame, never longer ones.
TEST_F(ReplayTest, PlaysBackTheSameMatchAtEverySpeed) {
    std::vector<std::string> story = Story(*played);
    ASSERT_GT(story.size(), 10u);
    TempDir four, one;
    auto fast = RunGame({"--headless", "--data-dir", four.path(), "--replay", replay.string()});
    ASSERT_EQ(fast.exitCode, 0) << fast.err;
    EXPECT_EQ(Story(fast), story);
    auto slow = RunGame({"--headless", "--data-dir", one.path(), "--replay", replay.string(), "--script", "-"},
                        "speed 1\nuntil-scene MainMenu 3000\ndump\n");
    ASSERT_EQ(slow.exitCode, 0) << slow.out << slow.err;
    EXPECT_EQ(Story(slow), story);
    ASSERT_EQ(slow.Events("dump").size(), 1u);
    EXPECT_EQ(slow.Events("dump")[0]["speed"], 1);
    // Watching records nothing and saves nothing.
    EXPECT_TRUE(Replays(one).empty());
    EXPECT_TRUE(slow.Events("save").empty());
}

// A replay with a screenshot or a script does each once and ends: without --frames the picture is
// the end of the recording (a screenshot run has no window to close), and a script runs one time.
TEST_F(ReplayTest, AScreenshotOrAScriptOverAReplayRunsOnceAndEnds) {
    TempDir scratch;
    const std::string picture = scratch.path() + "/end.png", script = scratch.path() + "/dump.txt";
    Write(script, "dump\n");
    auto shot = RunGame({"--data-dir", scratch.path(), "--replay", replay.string(), "--screenshot", picture});
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    EXPECT_TRUE(fs::file_size(picture) > 0);
    EXPECT_EQ(Story(shot), Story(*played));
    auto scripted = RunGame({"--headless", "--data-dir", scratch.path(), "--replay", replay.string(), "--script", script});
    ASSERT_EQ(scripted.exitCode, 0) << scripted.err;
    EXPECT_EQ(scripted.Events("dump").size(), 1u);
}

// Taps are reference points on the layout of the scale the match was played at, and the board
// is framed by how large the interface is: a match played at 150 % plays back the same in a game
// set to 100 %.
TEST(ScaledReplayTest, AMatchPlayedAtAnotherInterfaceScalePlaysBackTheSame) {
    TempDir dir, watch;
    std::vector<std::string> args = MatchArgs(dir, 5);
    args.insert(args.end(), {"--set", "ui.scale=150"});
    auto played = RunGame(args, kPlayed);
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
    std::vector<fs::path> files = Replays(dir);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Read(files[0]).find("\"uiScale\":150"), std::string::npos);
    auto replayed = RunGame({"--headless", "--data-dir", watch.path(), "--replay", files[0].string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Story(replayed), Story(played));
}

// A whole match of the built-in player (buys, experience through the crystal, merges, sales)
// played back: the replay's own bar must not stand in the way of a single touch.
TEST(BotReplayTest, AWholeMatchPlaysBackExactly) {
    TempDir dir, watch;
    auto played = RunGame({"--headless", "--seed", "9", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1",
                           "--skip-tutorial", "--bot", "basic"});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.Events("end").size(), 1u);
    std::vector<fs::path> files = Replays(dir);
    ASSERT_EQ(files.size(), 1u);
    auto replayed = RunGame({"--headless", "--data-dir", watch.path(), "--replay", files[0].string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Story(replayed), Story(played));
}

// The bar's buttons click like any button, so the console reports each as done: PAUSE stops
// game time until pressed again, NEXT ROUND runs on to the next Prepare, CLOSE leaves. Meanwhile
// the match's own buttons, dead to the watcher, are drawn unavailable; the bar's are not.
TEST_F(ReplayTest, TheBarsButtonsClickAndTheMatchsButtonsLookUnavailable) {
    TempDir scratch;
    const std::string played = scratch.path() + "/played.png", watched = scratch.path() + "/watched.png";
    auto play = RunGame(MatchArgs(scratch, 5), "until Prepare\nwait 0.5\nscreenshot " + played + "\n");
    ASSERT_EQ(play.exitCode, 0) << play.err;
    auto run = RunGame({"--headless", "--data-dir", scratch.path(), "--replay", replay.string(), "--script", "-"},
                       "until Prepare 30\nwait 0.5\nscreenshot " + watched +
                           "\nclick replay.pause\ndump\nstep 60\ndump\nclick replay.pause\nclick replay.next\ndump\n"
                           "click replay.close\nuntil-scene MainMenu 30\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.Events("error").empty()) << run.out;
    const auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["t"], dumps[1]["t"]) << "paused, game time stands still";
    EXPECT_EQ(dumps[2]["round"], dumps[1]["round"].get<int>() + 1);
    EXPECT_EQ(dumps[2]["phase"], "Prepare");
    EXPECT_EQ(dumps[3]["scene"], "MainMenu");
    EXPECT_TRUE(dumps[3]["menu"]["levels"].is_null()) << "watched from the console: back to the maps";

    ct::test::ScreenshotPixels inPlay(played), inReplay(watched);
    ASSERT_TRUE(inPlay.loaded() && inReplay.loaded());
    const engine::Vector2 exitFace{1112.f, 680.f}, closeFace{920.f, 80.f};  // clear of their captions
    const engine::Color bright = inPlay.At(exitFace), dimmed = inReplay.At(exitFace), bar = inReplay.At(closeFace);
    EXPECT_LT(dimmed.r, bright.r * 0.8f) << "EXIT is drawn unavailable during the replay";
    EXPECT_NEAR(bar.r, bright.r, 0.05f) << "the bar's CLOSE (the same red) is not";
}

// CLOSE on a replay watched from a level list goes back to that list, not to the map carousel.
TEST_F(ReplayTest, CloseReturnsToTheLevelListTheReplayWasWatchedFrom) {
    TempDir scratch;
    fs::copy(dir->path(), scratch.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto run = RunGame({"--headless", "--data-dir", scratch.path(), "--script", "-"},
                       "until-scene MainMenu 30\nstep 30\nclick menu.map.1\nstep 30\nclick levels.replay.1\n"
                       "until-scene MainGame 30\nstep 60\nclick replay.close\nuntil-scene MainMenu 30\nstep 30\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["menu"]["map"], "Zelphy");
    EXPECT_TRUE(dumps[0]["menu"]["levels"].is_array()) << dumps[0].dump();
}

TEST_F(ReplayTest, DamagedOrForeignReplaysAreRefused) {
    const std::string text = Read(replay);
    const size_t lastLine = text.rfind('\n', text.size() - 2);
    const size_t firstInput = text.find("{\"f\":");
    ASSERT_NE(firstInput, std::string::npos);
    std::string edited = text;
    edited.replace(firstInput, 5, "{\"f\":9");
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {{"truncated", text.substr(0, lastLine + 1), "truncated"},
                 {"cut mid-line", text.substr(0, text.size() / 2), "truncated"},
                 {"edited", edited, "check does not match"}};
    TempDir scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = fs::path(scratch.path()) / "bad.replay";
        Write(file, c.text);
        auto run = RunGame({"--headless", "--data-dir", scratch.path(), "--replay", file.string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_TRUE(run.Events("phase").empty());
    }
    {
        // The console refuses it the same way, and the game goes on.
        const fs::path file = fs::path(scratch.path()) / "bad.replay";
        auto console = RunGame({"--headless", "--data-dir", scratch.path(), "--script", "-"}, "replay " + file.string() + "\n");
        EXPECT_EQ(console.exitCode, 1);
        ASSERT_EQ(console.Events("error").size(), 1u);
        EXPECT_NE(console.Events("error")[0]["message"].get<std::string>().find("check does not match"), std::string::npos);
    }
    // Content edited since the recording: one message, exit 2.
    TempDir content;
    fs::copy(CT_SOURCE_DATA_DIR, content.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string times = Read(fs::path(content.path()) / "time.json");
    times.replace(times.find("\"_timePrepare\": 30"), 18, "\"_timePrepare\": 31");
    Write(fs::path(content.path()) / "time.json", times);
    auto foreign = RunGame({"--headless", "--data-dir", scratch.path(), "--content", content.path(), "--replay", replay.string()});
    EXPECT_EQ(foreign.exitCode, 2);
    EXPECT_NE(foreign.err.find("other game content"), std::string::npos) << foreign.err;
}

// A continued match gives its heroes back to the top bar too: they count, and FIGHT! starts the
// round with them (the bar used to reset itself to an empty board after the heroes came back).
TEST(SaveReplayTest, AContinuedMatchCanFightWithTheHeroesItGotBack) {
    TempDir dir;
    auto first = RunGame({"--headless", "--seed", "4", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1",
                          "--skip-tutorial", "--script", "-"},
                         "until Prepare 10\nstep 30\nclick shop.buy.1\nclick shop.close\nstep 30\ndrag slot:1 cell:3,3\n"
                         "click hud.forcestart\nuntil Prepare 90\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    auto saves = first.Events("save");
    ASSERT_FALSE(saves.empty());
    ASSERT_EQ(saves.back()["round"], 2);
    ASSERT_EQ(saves.back()["heroes"].size(), 1u) << "the hero won its round and was saved";

    auto again = RunGame({"--headless", "--data-dir", dir.path(), "--skip-tutorial", "--script", "-"},
                         "until-scene MainMenu 20\nclick menu.continue\nuntil-scene MainGame 20\nuntil Prepare 20\nstep 30\n"
                         "dump\nclick hud.forcestart\nuntil Battle 20\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    auto dumps = again.Events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["board"].size(), 1u);
}

// Starting a level replaces the saved match, so the level list asks first: keeping it leaves the
// save and the menu as they were; starting deletes it and plays the level.
TEST(SaveReplayTest, ALevelStartedOverASavedMatchAsksFirst) {
    TempDir dir;
    auto first = RunGame({"--headless", "--seed", "4", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1",
                          "--skip-tutorial", "--script", "-"},
                         "until Prepare 10\nstep 30\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    ASSERT_FALSE(first.Events("save").empty());

    auto again = RunGame({"--headless", "--data-dir", dir.path(), "--skip-tutorial", "--script", "-"},
                         "until-scene MainMenu 20\nstep 30\nclick menu.map.1\nstep 30\nclick levels.level.1\nstep 10\n"
                         "click levels.keep\nstep 10\ndump\nclick levels.level.1\nstep 10\nclick levels.startover\n"
                         "until-scene MainGame 20\ndump\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    auto dumps = again.Events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "MainMenu") << "kept: still choosing";
    EXPECT_FALSE(dumps[0]["saved"].is_null()) << "kept: the save is still offered";
    EXPECT_EQ(dumps[1]["scene"], "MainGame");
    EXPECT_EQ(dumps[1]["round"], 1) << "a new match, not the saved one";
}

// A match started from the command line acts in its very first frames; watched from the level
// list it must play the same (the loading screen's overlay took those touches when the replay
// went through it).
TEST(SaveReplayTest, AReplayWatchedFromTheLevelListPlaysAsTheMatchDid) {
    TempDir dir;
    auto played = RunGame({"--headless", "--seed", "1", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1",
                           "--skip-tutorial", "--bot", "smart"},
                          "");
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
    auto recorded = played.Events("round");
    ASSERT_GE(recorded.size(), 2u);

    auto watched = RunGame({"--headless", "--data-dir", dir.path(), "--skip-tutorial", "--script", "-"},
                           "until-scene MainMenu 20\nstep 30\nclick menu.map.1\nstep 30\nclick levels.replay.1\n"
                           "until-scene MainGame 20\nuntil Prepare 20\nuntil Waiting 200\nuntil Prepare 60\nuntil Waiting 200\n");
    ASSERT_EQ(watched.exitCode, 0) << watched.out << watched.err;
    auto rounds = watched.Events("round");
    ASSERT_GE(rounds.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rounds[i]["result"], recorded[i]["result"]) << "round " << i + 1;
        EXPECT_EQ(rounds[i]["hp"], recorded[i]["hp"]) << "round " << i + 1;
    }
}

// Killed at random moments (in a Prepare, while saving, in a battle), the game restarts offering
// the last save it acknowledged (or the one it was committing), and continuing it gives back
// exactly that Prepare's hit points, coins, experience and heroes.
TEST(SaveKillTest, EveryRestartContinuesTheLastAcknowledgedSave) {
    TempDir dir;
    auto match = [&](int seed, const std::string& dataDir) {
        return std::vector<std::string>{"--headless", "--seed", std::to_string(seed), "--data-dir", dataDir, "--map",
                                        "Zelphy", "--level", "2", "--skip-tutorial", "--bot", "basic"};
    };
    // An untouched match sets how long one lasts on this build and machine, so the kills spread
    // over all of it however fast the game runs.
    TempDir untouched;
    const auto start = std::chrono::steady_clock::now();
    auto whole = RunGame(match(1, untouched.path()));
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_EQ(whole.Events("end").size(), 1u) << whole.out;

    std::mt19937 random(20261224);
    nlohmann::json acknowledged;  // the last save event seen on any run
    int checked = 0;
    for (int iteration = 0; iteration < 6; ++iteration) {
        SCOPED_TRACE("iteration " + std::to_string(iteration));
        // Counted from the match scene's arrival, so a slow start-up does not eat the time.
        const double at = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        const auto killAfter = std::chrono::microseconds(static_cast<int64_t>(at * static_cast<double>(runTime.count())));
        auto run = RunGame(match(iteration + 1, dir.path()), "", killAfter, "\"scene\"");
        for (auto& e : run.Events()) {
            if (e["event"] == "save") acknowledged = e;
            if (e["event"] == "end") acknowledged = nullptr;  // a finished match deletes its save
        }
        if (acknowledged.is_null()) continue;

        auto restart = RunGame({"--headless", "--data-dir", dir.path(), "--skip-tutorial", "--script", "-"},
                               "until-scene MainMenu\ndump\nclick menu.continue\nuntil-scene MainGame\nuntil Prepare\ndump\n");
        auto dumps = restart.Events("dump");
        ASSERT_GE(dumps.size(), 1u) << restart.out << restart.err;
        const nlohmann::json& offered = dumps[0]["saved"];
        ASSERT_TRUE(offered.is_object()) << dumps[0].dump();
        EXPECT_EQ(offered["map"], acknowledged["map"]);
        EXPECT_EQ(offered["level"], acknowledged["level"]);
        // A kill between the commit and its acknowledgement leaves the next save: never an older one.
        if (offered["round"] != acknowledged["round"]) {
            EXPECT_TRUE(offered["round"] == acknowledged["round"].get<int>() + 1 || offered["round"] == 1) << offered.dump();
            continue;
        }
        ASSERT_EQ(restart.exitCode, 0) << restart.out << restart.err;
        ASSERT_EQ(dumps.size(), 2u);
        const nlohmann::json& match = dumps[1];
        EXPECT_EQ(match["round"], acknowledged["round"]);
        EXPECT_EQ(match["hp"], acknowledged["hp"]);
        EXPECT_EQ(match["coin"], acknowledged["coin"]);
        EXPECT_EQ(match["level"], acknowledged["playerLevel"]);
        EXPECT_EQ(match["exp"], acknowledged["exp"]);
        std::vector<std::string> heroes;
        for (auto& u : match["board"])
            if (u["side"] == "Player") heroes.push_back(u["type"].get<std::string>() + ":" + std::to_string(u["level"].get<int>()));
        for (auto& b : match["bench"])
            if (!b.is_null()) heroes.push_back(b["type"].get<std::string>() + ":" + std::to_string(b["level"].get<int>()));
        std::sort(heroes.begin(), heroes.end());
        EXPECT_EQ(nlohmann::json(heroes), acknowledged["heroes"]);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
