#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::TempDir;

namespace {

/// A small run (smart on level 1 of Zelphy, two seeds) with some options replaced or added.
std::vector<std::string> Sim(const std::vector<std::string>& extra) {
    // An option named in `extra` suppresses the default of the same name, so it reaches the
    // program once. `Sim({"--seeds", "1"})` gives `sim --bot smart --maps Zelphy --levels 1
    // --seeds 1`.
    std::vector<std::string> args = {"sim"};
    const std::pair<const char*, const char*> defaults[] = {{"--bot", "smart"}, {"--maps", "Zelphy"}, {"--levels", "1"}, {"--seeds", "2"}};
    for (auto [option, value] : defaults)
        if (std::find(extra.begin(), extra.end(), option) == extra.end()) args.insert(args.end(), {option, value});
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // With exceptions turned off, a missing or malformed file comes back as a discarded value, for
    // which `is_object()` is false.
    return nlohmann::json::parse(in, nullptr, false);
}

/// The table without the closing line, whose speed differs from run to run.
std::string Table(const std::string& out) { return out.substr(0, out.rfind(" matches (")); }

TEST(SimTest, BadInputExitsWithTwoAndOneMessageAndRunsNothing) {
    TempDir dir;
    std::filesystem::copy(CT_SOURCE_DATA_DIR, dir.path() + "/data", std::filesystem::copy_options::recursive);
    std::ofstream(dir.path() + "/data/exp.json") << "{\"passRound\": 1}";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--bot", "clever"}, "unknown player 'clever'"},
        {{"--maps", "Atlantis"}, "unknown map 'Atlantis'"},
        {{"--levels", "6"}, "no level 6"},
        {{"--levels", "3-2"}, "--levels"},
        {{"--seeds", "0"}, "--seeds must be at least 1"},
        {{"--seeds", "-4"}, "--seeds must be at least 1"},
        {{"--jobs", "0"}, "--jobs must be at least 1"},
        {{"--content", dir.path() + "/data"}, "exp.json"},
        {{"--report", dir.path() + "/missing/report.html"}, "--report"},
        {{"--bot", "--maps", "all"}, "--bot needs a value, got the option --maps"},
        {{"--jobs", "--json", dir.path() + "/sim.json"}, "--jobs needs a value, got the option --json"},
        {{"--seeds"}, "--seeds needs a value"},
    };
    for (const Case& c : cases) {
        auto run = RunGame(Sim(c.args));
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// The closing line and the JSON give the workers the run used: never more than it has matches.
TEST(SimTest, ARunUsesNoMoreWorkersThanMatches) {
    TempDir dir;
    const std::string json = dir.path() + "/sim.json";
    auto run = RunGame(Sim({"--jobs", "15", "--json", json}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("2 matches (0 failed) in "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" with 2 workers: "), std::string::npos) << run.out;
    EXPECT_EQ(ReadJson(json)["jobs"], 2);
}

/// A copy of the content whose first Zelphy level is cut to its first `rounds` rounds: a match
/// as the game plays it, only shorter.
std::string ShortContent(const TempDir& dir, size_t rounds) {
    const std::string content = dir.path() + "/content";
    std::filesystem::copy(CT_SOURCE_DATA_DIR, content, std::filesystem::copy_options::recursive);
    const std::string file = content + "/levels/Zelphy.json";
    nlohmann::json levels = ReadJson(file);
    nlohmann::json& waves = levels["m_levels"][0]["m_matchDataConfig"]["data"];
    waves.erase(waves.begin() + static_cast<std::ptrdiff_t>(rounds), waves.end());
    std::ofstream(file) << levels.dump(1);
    return content;
}

// The simulator's match for a seed is the game's match for that seed, whatever the number of
// workers, so a lost seed from the table can be replayed.
TEST(SimTest, TheSameSeedGivesTheSameMatchWithAnyNumberOfWorkers) {
    TempDir dir;
    const std::string content = ShortContent(dir, 3);
    const std::string json = dir.path() + "/sim.json", report = dir.path() + "/sim.html";
    const std::string json2 = dir.path() + "/sim2.json";
    // One worker plays seed 2 after seed 1; two workers play each in a fresh process.
    auto one = RunGame(Sim({"--jobs", "1", "--content", content, "--data-dir", dir.path() + "/store", "--json", json, "--report", report}));
    auto two = RunGame(Sim({"--jobs", "2", "--content", content, "--json", json2}));
    ASSERT_EQ(one.exitCode, 0) << one.err;
    ASSERT_EQ(two.exitCode, 0) << two.err;
    EXPECT_EQ(Table(one.out), Table(two.out));
    EXPECT_NE(one.out.find("smart  Zelphy"), std::string::npos) << one.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/store/prefs.sqlite"));  // the bots' progress stays in the run's store

    nlohmann::json saved = ReadJson(json), saved2 = ReadJson(json2);
    ASSERT_TRUE(saved.is_object());
    ASSERT_TRUE(saved2.is_object());
    ASSERT_EQ(saved["matches"].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        nlohmann::json a = saved["matches"][i], b = saved2["matches"][i];
        a.erase("seconds");
        b.erase("seconds");
        EXPECT_EQ(a, b) << "seed " << i + 1;  // line-ups and hit points round by round
    }
    const nlohmann::json& match = saved["matches"][1];
    EXPECT_EQ(match["seed"], 2);
    EXPECT_EQ(match["round"], 3);
    auto game = RunGame({"--headless", "--seed", "2", "--data-dir", dir.path(), "--content", content, "--map", "Zelphy", "--level",
                         "1", "--skip-tutorial", "--bot", "smart"});
    ASSERT_EQ(game.exitCode, 0) << game.err;
    auto end = game.Events("end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(match["outcome"], end[0]["result"]);
    EXPECT_EQ(match["hp"], end[0]["hp"]);
    EXPECT_EQ(match["round"], end[0]["round"]);
    std::vector<int> hp;
    for (auto& e : game.Events("bot")) hp.push_back(e["hp"].get<int>());
    EXPECT_EQ(match["hpByRound"].get<std::vector<int>>(), hp);

    std::ifstream html(report);
    std::string page((std::istreambuf_iterator<char>(html)), {});
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_EQ(page.find("http://"), page.find("http://www.w3.org/2000/svg"));  // nothing fetched
    EXPECT_EQ(page.find("https://"), std::string::npos);
}

// Unasked, the bots' stored progress and uploads go to a scratch folder of the run that goes
// with it: the player's data directory and the temp folder are left as they were. (Through the
// shell: the test runner would point the player's directory elsewhere itself.)
TEST(SimTest, WithoutADataDirectoryTheRunKeepsOutOfThePlayersData) {
    TempDir home, temp;
    const std::string command = "XDG_DATA_HOME='" + home.path() + "' TMPDIR='" + temp.path() + "' '" CT_BINARY
                                "' sim --bot smart --maps Zelphy --levels 1 --seeds 1 --jobs 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST(SimTest, AMatchWhoseWorkerCrashesOrHangsIsCountedAndTheRunGoesOn) {
    TempDir dir;
    const std::string json = dir.path() + "/sim.json";
    // A failed match does not fail the run: the exit code stays 0, and the match shows up in the
    // closing count and by its seed.
    auto crash = RunGame(Sim({"--jobs", "2", "--fault", "crash:2", "--json", json}));
    ASSERT_EQ(crash.exitCode, 0) << crash.err;
    EXPECT_NE(crash.out.find("2 matches (1 failed)"), std::string::npos) << crash.out;
    EXPECT_NE(crash.out.find("seed 2: worker crashed"), std::string::npos) << crash.out;
    nlohmann::json saved = ReadJson(json);
    EXPECT_EQ(saved["rows"][0]["failedSeeds"], nlohmann::json::array({2}));
    // Seed 1 is the one match left, and this test does not care how it ends: a win or a listed
    // loss both make the sum 1.
    EXPECT_EQ(saved["rows"][0]["wins"].get<int>() + saved["rows"][0]["lossSeeds"].size(), 1u);

    // Only the hung match, so the short time limit cannot catch a slow real one.
    auto hang = RunGame(Sim({"--seeds", "1", "--fault", "hang:1", "--match-timeout", "1"}));
    ASSERT_EQ(hang.exitCode, 0) << hang.err;
    EXPECT_NE(hang.out.find("seed 1: timed out after 1 s"), std::string::npos) << hang.out;
    EXPECT_NE(hang.out.find("1 matches (1 failed)"), std::string::npos) << hang.out;
}

}  // namespace

namespace {

// The planner beats the baseline where the baseline struggles: more wins, or else deeper runs.
TEST(SimTest, SmartBeatsBasicOnAHardLevel) {
    TempDir dir;
    const std::string json = dir.path() + "/sim.json";
    // Two bots on one level with three seeds make six matches, one for each of the six jobs. The
    // rows follow the order of the `--bot` list.
    auto run = RunGame({"sim", "--bot", "basic,smart", "--maps", "RangeOfFire", "--levels", "2", "--seeds", "3", "--jobs", "6",
                        "--json", json});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json rows = ReadJson(json)["rows"];
    ASSERT_EQ(rows.size(), 2u);
    const nlohmann::json& basic = rows[0];
    const nlohmann::json& smart = rows[1];
    ASSERT_EQ(basic["bot"], "basic");
    ASSERT_EQ(smart["bot"], "smart");
    // Failed matches are kept apart from losses, so the score stands for all three seeds only if
    // none failed.
    EXPECT_EQ(smart["failed"], 0);
    // Tuples compare from the left: wins decide, `roundReached` breaks a tie and `hpLeft` breaks
    // the next. With equal wins, 8.3 rounds beat 7.7 whatever the hit points. The check is strict,
    // so identical scores fail it.
    auto score = [](const nlohmann::json& r) {
        return std::make_tuple(r["wins"].get<int>(), r["roundReached"].get<double>(), r["hpLeft"].get<double>());
    };
    EXPECT_GT(score(smart), score(basic)) << run.out;
}

}  // namespace
