#include <gtest/gtest.h>

#include <cstdio>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::TempDir;

namespace {

std::vector<std::string> MatchArgs(const TempDir& dir) {
    return {"--headless", "--seed", "2", "--data-dir", dir.path(), "--map", "Zelphy", "--level", "1", "--skip-tutorial",
            "--script", "-"};
}

}  // namespace

// Events are JSON: a line that is not UTF-8 gets an error that shows its bytes escaped, and the
// game goes on with the next line (or stops a script file there), whatever command it names.
TEST(ConsoleInputTest, LinesThatAreNotUtf8GetAnEscapedError) {
    TempDir dir;
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"\xff", "not valid UTF-8: '\\xFF'"},
        {"click shop.buy.\xc3", "not valid UTF-8: 'click shop.buy.\\xC3'"},
        {"until \xe2\x82", "not valid UTF-8: 'until \\xE2\\x82'"},
        {"until-scene Main\xc0\xafGame", "not valid UTF-8: 'until-scene Main\\xC0\\xAFGame'"},  // overlong '/'
        {"tap cell:\xed\xa0\x80", "not valid UTF-8: 'tap cell:\\xED\\xA0\\x80'"},            // a surrogate
        {"key \xf5", "not valid UTF-8: 'key \\xF5'"},
        {"bot b\xe9sic", "not valid UTF-8: 'bot b\\xE9sic'"},
        {"dr\xfe\xfeg slot:1 cell:0,0", "not valid UTF-8: 'dr\\xFE\\xFEg slot:1 cell:0,0'"},
    };
    std::string input;
    for (const auto& c : cases) input += c.line + "\n";
    input += "click h\xc3\xa9ros\ndump\n";  // well-formed UTF-8 is an ordinary unknown button
    auto run = RunGame(MatchArgs(dir), input);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(errors[i]["line"], static_cast<int>(i) + 1);
        EXPECT_EQ(errors[i]["message"], cases[i].message);
    }
    EXPECT_NE(errors.back()["message"].get<std::string>().find("h\xc3\xa9ros"), std::string::npos);
    EXPECT_EQ(run.Events("dump").size(), 1u);

    const std::string script = dir.path() + "/s.txt";
    FILE* f = fopen(script.c_str(), "wb");
    fputs("step 1\n\x80\x80\ndump\n", f);
    fclose(f);
    auto file = RunGame({"--headless", "--data-dir", dir.path(), "--script", script});
    EXPECT_EQ(file.exitCode, 1) << file.err;
    ASSERT_EQ(file.Events("error").size(), 1u);
    EXPECT_EQ(file.Events("error")[0]["message"], "not valid UTF-8: '\\x80\\x80'");
    EXPECT_TRUE(file.Events("dump").empty());
}

// Times are checked as numbers before they become frame counts: nothing wraps or runs zero frames.
TEST(ConsoleInputTest, NumbersOutOfRangeAreRefusedBeforeConversion) {
    TempDir dir;
    const char* lines[] = {"wait 1e30", "wait -0.5", "wait nan", "until Battle 1e30", "until Battle -1",
                           "until-scene MainGame 1e30", "step 99999999999", "step -1", "tap cell:99999999999,0",
                           "tap world:1e39,0"};
    std::string input;
    for (const char* l : lines) input += std::string(l) + "\n";
    input += "wait 0.5\ndump\n";
    auto run = RunGame(MatchArgs(dir), input);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), std::size(lines));
    EXPECT_EQ(errors[0]["message"], "usage: wait S (0 <= S <= 86400 seconds)");
    EXPECT_EQ(errors[3]["message"], "until: the time limit must be 0 to 86400 seconds");
    EXPECT_EQ(errors[5]["message"], "until-scene: the time limit must be 0 to 86400 seconds");
    auto dumps = run.Events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["frame"], 1 + 30);  // the start frame and the one wait that was in range
}

// A scene the game does not have can never be reached: it is refused at once, naming the ones
// there are, and a time limit in the message is the one the line gave.
TEST(ConsoleInputTest, UnknownScenesAreRefusedAndLimitsAreReportedAsGiven) {
    TempDir dir;
    auto run = RunGame(MatchArgs(dir), "until-scene Nope 0.1\ndump\nuntil-scene MainMenu 0.1\nuntil Battle 0.25\n");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]["message"], "until-scene: unknown scene 'Nope' (Boot, Gallery, HeroInfomation, MainGame, MainMenu)");
    EXPECT_EQ(errors[1]["message"], "scene MainMenu not reached within 0.1 s");
    EXPECT_EQ(errors[2]["message"], "phase Battle not reached within 0.25 s");
    ASSERT_EQ(run.Events("dump").size(), 1u);
    EXPECT_EQ(run.Events("dump")[0]["frame"], 1);  // the refused wait ran no frame
}
