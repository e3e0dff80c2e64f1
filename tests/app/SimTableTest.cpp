/*
 * Checks the arithmetic that turns single match results into table rows, without starting the
 * game. `Aggregate` groups results by bot, map and level and takes its win-rate bounds from the
 * same formula as `Wilson`; `Format` turns rows into text. The last test covers the JSON form in
 * which a result travels between processes.
 */
#include <gtest/gtest.h>

#include "SimTable.h"

namespace ct {
namespace {

// Every match starts from 20 hit points, the number by which round losses are divided further
// down.
SimResult Match(const std::string& bot, int level, uint32_t seed, SimResult::Outcome outcome, int hp, int round,
                std::vector<int> hpByRound = {}) {
    SimResult r;
    r.bot = bot;
    r.map = "Zelphy";
    r.level = level;
    r.seed = seed;
    r.outcome = outcome;
    r.hpStart = 20;
    r.hp = hp;
    r.round = round;
    r.hpByRound = std::move(hpByRound);
    return r;
}

using O = SimResult::Outcome;

TEST(SimTableTest, WilsonIntervalsMatchKnownValues) {
    // With z = 1.96, no wins in 10 give an upper bound of z²/(n + z²) = 3.84/13.84 = 0.2775, and
    // ten wins mirror it. No matches at all must give 0 and 0 instead of a division by zero.
    struct Case {
        int wins, n;
        double low, high;
    } cases[] = {
        {0, 10, 0.0, 0.2775},    // nothing won: the upper bound stays well above 0
        {10, 10, 0.7225, 1.0},   // everything won: the lower bound stays below 1
        {5, 10, 0.2366, 0.7634},
        {190, 200, 0.9104, 0.9726},
        {0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        auto [low, high] = SimTable::Wilson(c.wins, c.n);
        EXPECT_NEAR(low, c.low, 5e-4) << c.wins << "/" << c.n;
        EXPECT_NEAR(high, c.high, 5e-4) << c.wins << "/" << c.n;
    }
}

TEST(SimTableTest, RowsGiveRatesMeansLossSeedsAndLeaveFailedMatchesOutOfTheRate) {
    // Seeds are out of order on purpose of grouping alone: rows depend on bot, map and level. Seed
    // 3 drops from the starting 20 to 14 and then to 12, so its first round, a loss of 6, is its
    // worst.
    std::vector<SimResult> results = {
        Match("smart", 1, 4, O::Passed, 18, 10, {20, 19, 18}),
        Match("smart", 1, 2, O::Lost, 0, 7, {20, 12, 0}),
        Match("smart", 1, 3, O::Passed, 12, 10, {14, 12}),
        Match("smart", 1, 1, O::Failed, 0, 0),
        Match("smart", 2, 1, O::Lost, 0, 5),
        Match("basic", 1, 1, O::Passed, 20, 10),
    };
    const std::vector<SimRow> rows = SimTable::Aggregate(results);
    ASSERT_EQ(rows.size(), 3u);  // in order of first appearance
    EXPECT_EQ(rows[0].bot, "smart");
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[1].level, 2);
    EXPECT_EQ(rows[2].bot, "basic");

    const SimRow& r = rows[0];
    EXPECT_EQ(r.matches, 4);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.wins, 2);
    // The failed match counts in `matches` but not in the divisor: 2 wins out of 4 - 1.
    EXPECT_DOUBLE_EQ(r.winRate, 2.0 / 3.0);
    auto [low, high] = SimTable::Wilson(2, 3);
    EXPECT_DOUBLE_EQ(r.low, low);
    EXPECT_DOUBLE_EQ(r.high, high);
    EXPECT_DOUBLE_EQ(r.hpLeft, 10.0);  // (18 + 0 + 12) / 3
    EXPECT_DOUBLE_EQ(r.roundReached, 9.0);
    EXPECT_EQ(r.lossSeeds, std::vector<uint32_t>{2});
    EXPECT_EQ(r.failedSeeds, std::vector<uint32_t>{1});
    // The median of (7, 0), (10, 12), (10, 18) is seed 3: its worst round took 6 of 20.
    EXPECT_DOUBLE_EQ(r.medianWorstRound, 0.3);

    EXPECT_DOUBLE_EQ(rows[1].winRate, 0.0);
    EXPECT_EQ(rows[1].lossSeeds, std::vector<uint32_t>{1});
}

TEST(SimTableTest, ARowOfFailedMatchesOnlyHasNoRate) {
    // With its one match failed, the row has nothing to divide by; it must show zeros, not NaN,
    // and still be printed.
    const std::vector<SimRow> rows = SimTable::Aggregate({Match("smart", 3, 9, O::Failed, 0, 0)});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].failed, 1);
    EXPECT_DOUBLE_EQ(rows[0].winRate, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].high, 0.0);
    EXPECT_NE(SimTable::Format(rows).find("smart"), std::string::npos);
}

TEST(SimTableTest, ResultsSurviveTheTripThroughTheWorkersPipe) {
    SimResult r = Match("smart", 4, 77, O::Lost, 0, 12, {25, 20, 0});
    r.heroes = {"Wolf", "Yeti"};
    r.traits = {"Giant 2"};
    r.error = "";
    SimResult back;
    // Dumping and parsing again takes the result through real text, and comparing the `ToJson`
    // forms covers each field that is written.
    ASSERT_TRUE(SimResult::FromJson(nlohmann::json::parse(r.ToJson().dump()), back));
    EXPECT_EQ(back.ToJson(), r.ToJson());
    // An object lacking the other fields is refused by the return value, not by an exception.
    EXPECT_FALSE(SimResult::FromJson(nlohmann::json{{"bot", "smart"}}, back));
}

}  // namespace
}  // namespace ct
