/*
 * Plays whole seeded battles between two mirrored line-ups and audits the meters they leave
 * behind. PlayRound resets the shared state, seeds the random numbers, fills the board and runs to
 * the end of the round; the tests then read the last recorded round. One test balances the damage,
 * kills and hit points of both sides, the other reads the event log and checks that old rounds are
 * dropped.
 */
#include <gtest/gtest.h>

#include "economy/ExpCalculator.h"
#include "engine/core/Random.h"
#include "match/BattleMeters.h"
#include "match/GameStatics.h"
#include "match/MatchFixture.h"

using ct::test::MatchFixture;

namespace {

// Both sides carry life steal (Warlocks), regeneration (Nature), revival (Undead), a knight
// shield and a King, so every path that moves hit points is exercised.
const std::vector<std::pair<HeroType, engine::Vector2Int>> kLineUp = {
    {HeroType::Wolf, {1, 2}},          {HeroType::Vulture, {1, 3}},      {HeroType::Mon_GoblinWizard, {1, 4}},
    {HeroType::Lich, {1, 5}},          {HeroType::SkeletonBlade, {2, 3}}, {HeroType::HeavySpear_C_SKEL, {2, 4}},
    {HeroType::CentaurWarLord, {0, 3}}, {HeroType::Yeti, {0, 4}}};

// Mirrors the player's line-up across the board by turning row x into 7 - x and keeping the
// column: the Wolf at (1, 2) faces one at (6, 2). Both sides are level 1.
std::vector<HeroGameInfo> Wave() {
    std::vector<HeroGameInfo> wave;
    for (auto& [type, node] : kLineUp) wave.push_back({type, {7 - node.x, node.y}, 1});
    return wave;
}

}  // namespace

class BattleMetersTest : public MatchFixture {
protected:
    void PlayRound(unsigned seed) {
        // The meters and other statics survive from one round to the next, so they are cleared
        // before each seed; seeding then makes a failing battle repeatable.
        GameStatics::ResetAll();
        engine::Random::SeedAll(seed);
        StartMatch(Waves(3, Wave()));
        while (battle->HeroInBoardMax() < static_cast<int>(kLineUp.size())) ExpCalculator::AddExp(1);
        // The loop above adds experience one point at a time until the board limit reaches the
        // line-up's eight heroes, so none is removed as surplus.
        for (auto& [type, node] : kLineUp) battle->OnHeroJoinBoard(PlaceHero(type, 1, node));
        ASSERT_GE(FramesUntilPhase(StatusBattle::EndRound), 0);
    }
};

// The meters are written where hits and heals happen, so both sides' books must balance: what
// one side dealt is what the other took, and every unit's hit points add up.
TEST_F(BattleMetersTest, SidesAgreeAndHitPointsAddUpOverSeededBattles) {
    int totalDealt = 0, totalHealed = 0, totalKills = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        PlayRound(seed);
        const BattleMeters::Round* round = BattleMeters::Last();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->round, 1);
        ASSERT_EQ(round->entries.size(), kLineUp.size() * 2);
        int dealt[2] = {0, 0}, taken[2] = {0, 0}, kills[2] = {0, 0}, fallen[2] = {0, 0};
        for (const BattleMeters::Entry& e : round->entries) {
            int s = e.side == EntityType::Enemy ? 1 : 0;
            dealt[s] += e.dealt;
            taken[s] += e.taken;
            kills[s] += e.kills;
            fallen[s] += e.alive ? 0 : 1;
            // Losses that are not hits are booked under lost, apart from taken, so they do not
            // upset the match between dealt and taken. For example, 500 at the start, 300 taken,
            // 20 lost and 50 healed must end at 230.
            EXPECT_EQ(e.hpStart - e.taken - e.lost + e.healed, e.hpEnd) << BattleMeters::UnitName(e);
            if (e.alive && e.hero) {
                EXPECT_EQ(e.hpEnd, e.hero->Hp());
            }
            totalHealed += e.healed;
        }
        EXPECT_EQ(dealt[0], taken[1]);
        EXPECT_EQ(dealt[1], taken[0]);
        EXPECT_EQ(kills[0], fallen[1]);
        EXPECT_EQ(kills[1], fallen[0]);
        EXPECT_GT(fallen[0] + fallen[1], 0);
        totalDealt += dealt[0] + dealt[1];
        totalKills += kills[0] + kills[1];
    }
    // Books full of zeros would balance as well, so the totals over all seeds must show that
    // damage, kills and healing really took place.
    EXPECT_GT(totalDealt, 0);
    EXPECT_GT(totalKills, 0);
    EXPECT_GT(totalHealed, 0);
}

TEST_F(BattleMetersTest, LogNamesTheRoundsEventsAndKeepsThreeRounds) {
    PlayRound(7);
    const BattleMeters::Round* round = BattleMeters::Last();
    ASSERT_NE(round, nullptr);
    // Searches the log afresh on each call, so the later call also sees lines added after the
    // battle was decided.
    auto has = [&](const std::string& part) {
        for (const auto& line : round->log)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Round 1 begins"));
    EXPECT_TRUE(has("attacks for the first time"));
    EXPECT_TRUE(has("defeats"));
    EXPECT_TRUE(has("classes active"));
    float last = 0.f;
    for (const auto& line : round->log) {
        EXPECT_GE(line.time, last) << line.text;
        last = line.time;
    }
    // Enemies that survive strike the crystal after the decision: logged in the same round.
    int survivors = 0;
    for (const auto& e : round->entries) survivors += e.side == EntityType::Enemy && e.alive ? 1 : 0;
    // Runs on past the end of the round so that surviving enemies get their strike. The log line
    // and the drop below 50 hit points must then both appear, or neither.
    ASSERT_GE(FramesUntilPhase(StatusBattle::Waiting), 0);
    EXPECT_EQ(has("The crystal is struck"), survivors > 0);
    EXPECT_EQ(battle->HP() < 50, survivors > 0);

    // Four empty rounds follow round 1, making five in all; only the newest three stay, so 3 is at
    // the front and 5 at the back. Round 1 is dropped on the way, so the round pointer must not be
    // read after this.
    for (int r = 2; r <= 5; ++r) {
        BattleMeters::OnBattleStart(r, {});
        BattleMeters::OnBattleEnd();
    }
    ASSERT_EQ(BattleMeters::Rounds().size(), BattleMeters::kRoundsKept);
    EXPECT_EQ(BattleMeters::Rounds().front().round, 3);
    EXPECT_EQ(BattleMeters::Rounds().back().round, 5);
}
