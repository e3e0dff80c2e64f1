/*
 * Checks what the battle manager does with the heroes on the board: merging three equal copies,
 * trimming the line-up to the board limit when Ready begins, and recording it when Battle begins.
 * Tests put heroes down through Join, change the phase or let frames run, and then read the
 * manager's list and the counts sent through onChangedHeroInBoard. Merges and trimming happen
 * after a delay, so the frame counts are part of what is tested. Heroes that may leave play are
 * held by engine::Ref, which tests false once its hero is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/BoardSlotHero.h"
#include "economy/SlotHero.h"
#include "engine/core/Log.h"
#include "match/MatchData.h"

#include "match/EventHandler.h"
#include "match/MatchFixture.h"

using ct::test::MatchFixture;

namespace {
// Keeps every reported board count in order, so a test can check the latest one or that none
// arrived.
struct CountRecorder {
    std::vector<int> counts;
    void OnCount(int c) { counts.push_back(c); }
};
constexpr int kMergeFrames = 18;  // 0.3 s
}  // namespace

class BattleManagerBoardTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch(Waves(5));
        // Subscribed after StartMatch, so the recorder holds only the counts sent from here on.
        EventHandler::onChangedHeroInBoard.Add(&rec, &CountRecorder::OnCount);
    }
    void TearDown() override {
        // The event outlives the fixture and holds a pointer to rec, so it has to be released
        // before rec is destroyed.
        EventHandler::onChangedHeroInBoard.Remove(&rec, &CountRecorder::OnCount);
        MatchFixture::TearDown();
    }
    // Placing the hero and telling the manager are separate steps, and the manager's merge and
    // limit rules work on heroes it has been told about. A test must give each hero its own
    // column.
    Hero* Join(HeroType type, int level, int column) {
        Hero* h = PlaceHero(type, level, {0, column});
        battle->OnHeroJoinBoard(h);
        return h;
    }
    CountRecorder rec;
};

TEST_F(BattleManagerBoardTest, ThirdCopyMergesIntoTheLastPlacedAfterADelay) {
    engine::Ref<Hero> a = Join(HeroType::Wolf, 1, 0);
    engine::Ref<Hero> b = Join(HeroType::Wolf, 1, 1);
    engine::Ref<Hero> c = Join(HeroType::Wolf, 1, 2);
    // Stops at frame 15 of 18, where all three copies must still stand. The 4 frames that follow
    // reach frame 19, one past the delay.
    engine::World::RunFrames(kMergeFrames - 3);
    EXPECT_EQ(battle->LengthHero(), 3);  // not yet
    engine::World::RunFrames(4);
    ASSERT_EQ(battle->LengthHero(), 1);
    EXPECT_EQ(battle->HeroOnBoard()[0].Get(), c.Get());
    EXPECT_EQ(c->Level(), 2);
    EXPECT_EQ(rec.counts.back(), 1);
    engine::World::RunFrames(30);  // the absorbed copies jump in and leave play
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(BattleManagerBoardTest, CopiesThatMustNotMergeStay) {
    struct Case {
        const char* name;
        int levels[3];
    };
    // Level 3 has no higher level to merge into, and the second case has only two copies of the
    // same level.
    const Case cases[] = {{"three at the top level", {3, 3, 3}}, {"different levels", {1, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the board so that the next case can use columns 3 to 5 again and its count of 3
        // covers its own heroes only.
        battle->OnReset();
        for (int i = 0; i < 3; ++i) Join(HeroType::Wolf, c.levels[i], 3 + i);
        engine::World::RunFrames(kMergeFrames * 2);
        EXPECT_EQ(battle->LengthHero(), 3);
    }
}

TEST_F(BattleManagerBoardTest, AMergeThatMakesAThirdLevelTwoMergesAgain) {
    Join(HeroType::Wolf, 2, 0);
    Join(HeroType::Wolf, 2, 1);
    Join(HeroType::Wolf, 1, 2);
    Join(HeroType::Wolf, 1, 3);
    engine::Ref<Hero> last = Join(HeroType::Wolf, 1, 4);
    // The three level 1 copies become one, taking five heroes to three, all now at level 2. That
    // starts a second merge with a full delay of its own.
    engine::World::RunFrames(kMergeFrames + 1);
    EXPECT_EQ(last->Level(), 2);
    EXPECT_EQ(battle->LengthHero(), 3);
    engine::World::RunFrames(kMergeFrames + 1);
    ASSERT_EQ(battle->LengthHero(), 1);
    EXPECT_EQ(battle->HeroOnBoard()[0].Get(), last.Get());
    EXPECT_EQ(last->Level(), 3);
}

TEST_F(BattleManagerBoardTest, BoardLimitRemovesTheLowestLevelThenRankHalfASecondIntoReady) {
    exp->data[0].maxHero = 3;
    // Two heroes of one level differ by rank only; the lower rank goes first.
    const HeroType lowRank = HeroType::Wolf;
    const HeroType types[] = {HeroType::Aurora, HeroType::JungleTroll, HeroType::Yeti, HeroType::Lich};
    HeroType highRank = HeroType::None;
    // Takes the last listed type that outranks the Wolf in the loaded content, so the test follows
    // the catalogue instead of fixed ranks.
    for (HeroType t : types)
        if (content->Heroes()->GetDataByID(t)->Rank() > content->Heroes()->GetDataByID(lowRank)->Rank()) highRank = t;
    ASSERT_NE(highRank, HeroType::None);
    engine::Ref<Hero> keepHigh = Join(highRank, 1, 0);
    engine::Ref<Hero> dropLow = Join(lowRank, 1, 1);
    engine::Ref<Hero> keep2 = Join(HeroType::Gargoyle, 2, 2);
    engine::Ref<Hero> keep3 = Join(HeroType::Harpy, 3, 3);
    engine::Ref<Hero> drop1 = Join(HeroType::Manticore, 1, 4);
    // Manticore and the rank pair are all level 1: the two lowest ranks among them leave.
    std::vector<Hero*> level1 = {keepHigh.Get(), dropLow.Get(), drop1.Get()};
    // Sorted by rising rank, the first two leave and the third stays. This order decides who goes,
    // not the variable names above.
    std::sort(level1.begin(), level1.end(), [](Hero* x, Hero* y) { return x->Rank() < y->Rank(); });
    engine::Ref<Hero> stays = level1[2];
    engine::Ref<Hero> gone0 = level1[0], gone1 = level1[1];

    engine::LogCapture log;
    battle->SetStatusBattle(StatusBattle::Ready);
    // Half a second is 30 frames: at 29 all five heroes still stand, and at 31 the trim to three
    // is done.
    engine::World::RunFrames(29);
    EXPECT_EQ(battle->LengthHero(), 5);
    engine::World::RunFrames(2);
    ASSERT_EQ(battle->LengthHero(), 3);
    EXPECT_EQ(log.Count("notification: Board limit: 2 heroes back to the bench"), 1u) << "the player is told";
    EXPECT_TRUE(stays);
    EXPECT_TRUE(keep2);
    EXPECT_TRUE(keep3);
    // The surplus goes to the bench's first free slots, the last of them first.
    ASSERT_TRUE(gone0);
    ASSERT_TRUE(gone1);
    EXPECT_FALSE(gone0->IsOnBoard());
    EXPECT_FALSE(gone1->IsOnBoard());
    EXPECT_EQ(gone1->SlotHeroID(), 1);
    EXPECT_EQ(gone0->SlotHeroID(), 2);
    EXPECT_EQ(rec.counts.back(), 3);
}

// With the bench full the surplus leaves play: the player is told that too.
TEST_F(BattleManagerBoardTest, BoardLimitWithAFullBenchSaysTheSurplusIsLost) {
    exp->data[0].maxHero = 1;
    BoardSlotHero* bench = battle->slotHero.Get();
    ASSERT_NE(bench, nullptr);
    const HeroConfig* wolf = content->Heroes()->GetDataByID(HeroType::Wolf);
    while (!bench->IsFull()) ASSERT_NE(bench->GetSlot(bench->GetEmptySlot())->SetHero(wolf->PrefabHero(), HeroType::Wolf), nullptr);
    // With room for one hero, the level 1 Harpy is the surplus and the level 2 Gargoyle stays.
    Join(HeroType::Gargoyle, 2, 2);
    Join(HeroType::Harpy, 1, 3);
    engine::LogCapture log;
    battle->SetStatusBattle(StatusBattle::Ready);
    engine::World::RunFrames(31);
    ASSERT_EQ(battle->LengthHero(), 1);
    EXPECT_EQ(log.Count("notification: Board limit: 1 hero lost (bench full)"), 1u);
}

TEST_F(BattleManagerBoardTest, BattleRecordsTheLineUpOnlyWhenHeroesStand) {
    battle->SetStatusBattle(StatusBattle::Battle);
    EXPECT_TRUE(battle->CacheMatchData().Rounds().empty());
    Join(HeroType::Wolf, 2, 3);
    // Setting Battle again is handled afresh although the phase is the same, and now there is a
    // hero to record.
    battle->SetStatusBattle(StatusBattle::Battle);
    ASSERT_EQ(battle->CacheMatchData().Rounds().size(), 1u);
    // Comparing the exact text pins the key names, their order and the number stored for the Wolf.
    // Join's column 3 is written as y, with x at 0.
    EXPECT_EQ(battle->CacheMatchData().ToJson(), R"({"m_rounds":[{"_dataHeros":[{"_type":18,"_node":{"x":0,"y":3},"_level":2}]}]})");
}

TEST_F(BattleManagerBoardTest, RemovingAMissingHeroIsRefusedWithALogLine) {
    engine::LogCapture log;
    battle->OnHeroBackBoard(nullptr);
    EXPECT_EQ(log.Count("NUll remove"), 1u);
    // A refused removal must not announce a count either.
    EXPECT_TRUE(rec.counts.empty());
}
