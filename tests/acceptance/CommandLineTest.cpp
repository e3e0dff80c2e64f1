/*
 * Checks the command line's contract with its callers: exit codes, the stream a message goes to,
 * and how far a script runs after a bad line. Refused arguments give exit code 2 with nothing on
 * standard output, while a script that fails partway gives 1. Events printed before and after the
 * failure show which script lines were carried out.
 */
#include <gtest/gtest.h>

#include "support/GameProcess.h"

using ct::test::RunGame;

TEST(CommandLineTest, VersionAndHelp) {
    auto v = RunGame({"--version"});
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_NE(v.out.find("Crystal Tactics"), std::string::npos);
    auto h = RunGame({"--help"});
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.out.find("--headless"), std::string::npos);
    // The simulator is a command of its own; the game's help points to it and what it takes.
    EXPECT_NE(h.out.find("crystal-tactics sim --bot NAME --maps all|LIST --levels A-B --seeds N"), std::string::npos) << h.out;
    EXPECT_NE(h.out.find("sim --help"), std::string::npos) << h.out;
}

TEST(CommandLineTest, BadArgumentsExitWithTwoAndOneMessage) {
    // `says` is a part of the expected message and also labels the case when its exit code is
    // wrong.
    struct Case { std::vector<std::string> args; std::string says; };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "-3"}, "--frames"},
        {{"--format", "xml"}, "--format"},
        {{"--renderer", "vulkan"}, "--renderer"},
        {{"--map", "Zelphy"}, "--map and --level go together"},
        {{"--set", "novalue"}, "--set takes KEY=VALUE"},
        // An option whose value is missing is named, whether the line ends or another option follows.
        {{"--seed", "--headless"}, "--seed needs a value, got the option --headless"},
        {{"--map", "--level", "1"}, "--map needs a value, got the option --level"},
        {{"--set", "-h"}, "--set needs a value, got the option -h"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--bot="}, "--bot needs a value"},
        // A script that cannot be read is refused before the game starts.
        {{"--headless", "--script", "/nonexistent/script.txt"}, "cannot read script '/nonexistent/script.txt'"},
        {{"--headless", "--script", "/"}, "cannot read script '/': it is a folder"},
    };
    for (const Case& c : cases) {
        auto run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Standard output stays empty, so a program reading events from it never takes a refusal
        // for one.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(CommandLineTest, HeadlessRunsFramesAndExitsCleanly) {
    auto run = RunGame({"--headless", "--frames", "30"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.Events("scene").empty());
}

TEST(CommandLineTest, ScriptFailuresStopAFileButNotStandardInput) {
    auto run = RunGame({"--headless", "--script", "-"}, "step 2\nnope\nstep x\ndump\n");
    EXPECT_EQ(run.exitCode, 1);
    auto errors = run.Events("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0]["line"], 2);
    EXPECT_EQ(errors[1]["line"], 3);
    // An ASSERT, because the next line indexes the first dump.
    ASSERT_EQ(run.Events("dump").size(), 1u);
    EXPECT_EQ(run.Events("dump")[0]["frame"], 3);

    ct::test::TempDir dir;
    std::string path = dir.path() + "/s.txt";
    FILE* f = fopen(path.c_str(), "w");
    fputs("# comment\n\nstep 1\nnope\ndump\n", f);
    // Closing writes out the buffered text before the game opens the file.
    fclose(f);
    auto file = RunGame({"--headless", "--script", path});
    EXPECT_EQ(file.exitCode, 1);
    EXPECT_EQ(file.Events("error").at(0)["line"], 4);
    EXPECT_TRUE(file.Events("dump").empty());
}
