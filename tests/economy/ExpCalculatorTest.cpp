/*
 * Checks how ExpCalculator turns added experience into levels by walking a table, and what it
 * announces through EventHandler on the way. A listener records the events, so tests compare both
 * the static counters and the sequence of notifications. Calculator and handler state is static,
 * so the fixture resets both around a test, and StartMatch then loads the table a test needs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/ExpCalculator.h"
#include "engine/core/Log.h"
#include "match/EventHandler.h"

namespace {

struct ExpListener {
    std::vector<int> levelsUp;
    struct Update {
        int exp, total, level;
        // The defaulted comparison lets EXPECT_EQ check a whole update at once.
        bool operator==(const Update&) const = default;
    };
    std::vector<Update> updates;
    void OnExpUp(int level) { levelsUp.push_back(level); }
    void OnExpUpdated(int exp, int total, int level) { updates.push_back({exp, total, level}); }
};

// Row i holds the experience needed to rise from level i - 1 to level i. Levels start at 0, so the
// first row is not a cost in these tests.
std::shared_ptr<ExpConfig> Table(std::vector<int> exps) {
    auto config = std::make_shared<ExpConfig>();
    for (int e : exps) {
        ExpData row;
        row.exp = e;
        config->data.push_back(row);
    }
    return config;
}

class ExpCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventHandler::Reset();
        ExpCalculator::Reset();
        EventHandler::onExpUp.Add(&listener, &ExpListener::OnExpUp);
        EventHandler::onExpUpdated.Add(&listener, &ExpListener::OnExpUpdated);
    }
    void TearDown() override {
        // The static events were given a pointer to listener, which dies with the fixture, so they
        // are reset before that.
        EventHandler::Reset();
        ExpCalculator::Reset();
    }
    // What the battle manager does at match start.
    void StartMatch(std::vector<int> exps) {
        // Clear has to come first: it sets the maximum level back to 0, and AddExp refuses to work
        // with a maximum of 0.
        auto table = Table(std::move(exps));
        ExpCalculator::Clear();
        ExpCalculator::SetConfig(table);
        ExpCalculator::SetMaxLevel(static_cast<int>(table->data.size()));
    }
    ExpListener listener;
};

using Update = ExpListener::Update;

}  // namespace

TEST_F(ExpCalculatorTest, WorkedExampleZeroTwoFourEight) {
    StartMatch({0, 2, 4, 8});
    ExpCalculator::AddExp(1);
    EXPECT_EQ(ExpCalculator::Level(), 0);
    EXPECT_EQ(listener.updates.back(), (Update{1, 2, 0}));
    EXPECT_TRUE(listener.levelsUp.empty());

    ExpCalculator::AddExp(1);
    EXPECT_EQ(ExpCalculator::Level(), 1);
    EXPECT_EQ(listener.updates.back(), (Update{0, 4, 1}));
    EXPECT_EQ(listener.levelsUp, std::vector<int>{1});

    listener.levelsUp.clear();
    // From level 1 with nothing saved, 20 - 4 reaches level 2 and 16 - 8 reaches level 3, leaving
    // 8. Level 3 is the last row, so the total stays at that row's 8.
    ExpCalculator::AddExp(20);
    EXPECT_EQ(ExpCalculator::Level(), 3);
    EXPECT_EQ(ExpCalculator::currentExp, 8);
    EXPECT_EQ(ExpCalculator::totalExp, 8);
    EXPECT_EQ(listener.levelsUp, (std::vector<int>{2, 3}));
    EXPECT_EQ(listener.updates.size(), 3u);  // one update per call
    EXPECT_TRUE(ExpCalculator::IsMaxLevel());
}

TEST_F(ExpCalculatorTest, SeveralLevelsInOneCallCarryTheSurplus) {
    StartMatch({0, 2, 2, 4, 8, 10});
    ExpCalculator::AddExp(9);  // 2 + 2 + 4 reached, 1 left toward 8
    EXPECT_EQ(ExpCalculator::Level(), 3);
    EXPECT_EQ(listener.levelsUp, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(listener.updates.back(), (Update{1, 8, 3}));
    EXPECT_FALSE(ExpCalculator::IsMaxLevel());
}

TEST_F(ExpCalculatorTest, TopLevelKeepsAddingWithoutLevelling) {
    StartMatch({0, 2, 4});
    // 6 - 2 leaves 4 at level 2. That equals the last row's 4, but there is no further row to rise
    // to, so the surplus just accumulates: 4 + 5 = 9 below.
    ExpCalculator::AddExp(6);
    EXPECT_EQ(ExpCalculator::Level(), 2);
    EXPECT_EQ(listener.updates.back(), (Update{4, 4, 2}));
    ExpCalculator::AddExp(5);
    EXPECT_EQ(ExpCalculator::Level(), 2);
    EXPECT_EQ(listener.updates.back(), (Update{9, 4, 2}));
    EXPECT_EQ(listener.levelsUp, (std::vector<int>{1, 2}));
}

TEST_F(ExpCalculatorTest, LogsTheLevelIndex) {
    StartMatch({0, 2, 4});
    engine::LogCapture log;
    ExpCalculator::AddExp(2);
    EXPECT_EQ(log.Count("Level: 1"), 1u);
}

TEST_F(ExpCalculatorTest, ClearResetsTheCounters) {
    StartMatch({0, 2, 4});
    // 3 - 2 leaves level 1 with 1 saved toward 4, so the level, the maximum and both counters are
    // nonzero before Clear.
    ExpCalculator::AddExp(3);
    ExpCalculator::Clear();
    EXPECT_EQ(ExpCalculator::Level(), 0);
    EXPECT_EQ(ExpCalculator::MaxLevel(), 0);
    EXPECT_EQ(ExpCalculator::currentExp, 0);
    EXPECT_EQ(ExpCalculator::totalExp, 0);
}

TEST_F(ExpCalculatorTest, RefusesATableItCannotWalk) {
    // A single row has no next level to reach, a maximum of 3 would run past two rows, and a
    // maximum of 0 is what Clear leaves behind. In these cases AddExp must log once, raise no
    // update and leave the counters at 0.
    const struct {
        const char* name;
        std::vector<int> rows;
        int maxLevel;
    } cases[] = {{"one row", {0}, 1}, {"max level above rows", {0, 2}, 3}, {"max level unset", {0, 2}, 0}};
    for (const auto& c : cases) {
        ExpCalculator::Clear();
        ExpCalculator::SetConfig(Table(c.rows));
        ExpCalculator::SetMaxLevel(c.maxLevel);
        listener.updates.clear();
        engine::LogCapture log;
        ExpCalculator::AddExp(5);
        EXPECT_EQ(ExpCalculator::Level(), 0) << c.name;
        EXPECT_EQ(ExpCalculator::currentExp, 0) << c.name;
        EXPECT_TRUE(listener.updates.empty()) << c.name;
        EXPECT_EQ(log.Count("no usable level table"), 1u) << c.name;
    }
    ExpCalculator::Reset();
    engine::LogCapture log;
    ExpCalculator::AddExp(1);  // no table at all
    EXPECT_EQ(log.Count("no usable level table"), 1u);
}
