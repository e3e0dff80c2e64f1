#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

using ct::test::RunGame;
using ct::test::TempDir;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Speed work must never change a result: a seeded level played by a bot gives, event for event,
// what it gave before the frame or the bot's planning was made leaner. The recordings are the
// game's own output (tests/acceptance/golden); a change that means to alter the game's logic or a
// bot's choices records them anew with
//   crystal-tactics --headless --map MAP --level K --skip-tutorial --seed 3 --bot BOT --data-dir DIR
TEST(SeededEventsTest, ASeededBotLevelGivesTheRecordedEvents) {
    struct Case {
        const char* map;
        const char* level;
        const char* bot;
        const char* recording;
    };
    for (const Case& c : {Case{"Zelphy", "1", "basic", "zelphy-1-seed-3-basic.jsonl"}, Case{"Crystal", "3", "basic", "crystal-3-seed-3-basic.jsonl"},
                          Case{"Crystal", "3", "smart", "crystal-3-seed-3-smart.jsonl"}}) {
        std::ifstream file(std::string(CT_TEST_SOURCE_DIR) + "/acceptance/golden/" + c.recording);
        ASSERT_TRUE(file) << c.recording;
        std::stringstream recorded;
        recorded << file.rdbuf();
        TempDir dir;
        auto run = RunGame({"--headless", "--map", c.map, "--level", c.level, "--skip-tutorial", "--seed", "3", "--bot", c.bot,
                            "--data-dir", dir.path()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto want = Lines(recorded.str()), got = Lines(run.out);
        for (size_t i = 0; i < std::min(want.size(), got.size()); ++i)
            ASSERT_EQ(got[i], want[i]) << c.recording << ": first difference at line " << i + 1;
        EXPECT_EQ(got.size(), want.size()) << c.recording;
    }
}

}  // namespace
