/*
 * Drives a board and its battle through `MatchFixture` and reads the outcome back from the cells.
 * A test first calls `StartMatch` with its waves; where the round matters it then calls `SetRound`
 * on the battle, and `SetDebug` on the board places the wave. `SetEmptyAll` between placements
 * keeps heroes of an earlier wave from being taken for new ones. The tests cover the grid's
 * geometry and tints, which states keep a hero, the kind of enemy spawned and the end of the
 * match.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "heroes/EnemyArcher.h"
#include "heroes/EnemyNear.h"
#include "match/EventHandler.h"
#include "match/MatchFixture.h"

using ct::test::MatchFixture;
using engine::Vector2Int;
using engine::Vector3;

namespace {
struct EndRecorder {
    int ends = 0;
    void OnEnd() { ++ends; }
};

// Round r of these waves holds one wolf in column `column(r)` of row 6.
std::shared_ptr<MatchDataOfflineConfig> OneWolfPerRound(int rounds) {
    auto waves = std::make_shared<MatchDataOfflineConfig>();
    for (int r = 0; r < rounds; ++r) {
        RoundData round;
        // `r` counts from 0, so round n has its wolf in column (n - 1) % 8: round 4 in column 3,
        // round 10 in column 1. The wrap keeps later rounds on the eight columns.
        round.AddHero(HeroGameInfo(HeroType::Wolf, {6, r % 8}, 1));
        waves->Add(round);
    }
    return waves;
}
}  // namespace

class BoardManagerTest : public MatchFixture {};

TEST_F(BoardManagerTest, GridIsCentredOnTheBoardWithAlternatingLooks) {
    StartMatch(Waves(1));
    ASSERT_EQ(board->CellPoints().size(), 8u);
    struct Case {
        Vector2Int node;
        Vector3 centre;
        const char* look;
    };
    // A node is {row, column}; the column sets x and the row sets z, each as index - 3.5. Node {1,
    // 0} therefore lies at x = -3.5, z = -2.5. An even sum of row and column gives `CellPoint`, an
    // odd one `CellPoint2`.
    const Case cases[] = {{{0, 0}, {-3.5f, 0.f, -3.5f}, "CellPoint"},
                          {{0, 1}, {-2.5f, 0.f, -3.5f}, "CellPoint2"},
                          {{1, 0}, {-3.5f, 0.f, -2.5f}, "CellPoint2"},
                          {{7, 7}, {3.5f, 0.f, 3.5f}, "CellPoint"}};
    for (const Case& c : cases) {
        CellPoint* cell = board->GetCellPoint(c.node);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Node(), c.node);
        Vector3 p = cell->transform()->position();
        EXPECT_FLOAT_EQ(p.x, c.centre.x);
        EXPECT_FLOAT_EQ(p.z, c.centre.z);
        EXPECT_EQ(cell->gameObject()->Name(), c.look);
        EXPECT_TRUE(cell->IsEmpty());
    }
    // Rows end at 7; a node off the grid gives null, so callers have to check.
    EXPECT_EQ(board->GetCellPoint({8, 0}), nullptr);
}

TEST_F(BoardManagerTest, CellStatesTintTheSprite) {
    StartMatch(Waves(1));
    struct Case {
        CellPointState state;
        uint8_t r, g, b;
    };
    // `Empty` comes last so that the cell is left in that state for the check after the loop.
    const Case cases[] = {{CellPointState::HasPlayer, 0, 0, 255},
                          {CellPointState::HasPlayerNode, 255, 255, 0},
                          {CellPointState::HasEnemy, 255, 0, 0},
                          {CellPointState::HasEnemyNode, 255, 192, 203},
                          {CellPointState::Empty, 255, 255, 255}};
    CellPoint* cell = board->GetCellPoint({2, 2});
    auto* sprite = cell->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    for (const Case& c : cases) {
        cell->SetState(c.state);
        EXPECT_EQ(cell->State(), c.state);
        EXPECT_EQ(sprite->color(), engine::Color::FromBytes(c.r, c.g, c.b)) << ToString(c.state);
    }
    // This changes the tint alone: the state is still the `Empty` set by the last case, so colour
    // cannot be used to tell the state.
    cell->SetDeteckColor();
    EXPECT_EQ(sprite->color(), engine::Color::FromBytes(0, 128, 0));
    EXPECT_EQ(cell->State(), CellPointState::Empty);
}

TEST_F(BoardManagerTest, OnlyEmptyDropsTheHeroAndAnEnemyKeepsItsSide) {
    StartMatch(Waves(1));
    Hero* hero = PlaceHero(HeroType::Wolf, 1, {1, 1});
    CellPoint* cell = board->GetCellPoint({1, 1});
    EXPECT_EQ(cell->State(), CellPointState::HasPlayer);
    // Changing to another occupied or node state must keep the hero pointer; `Empty` is what
    // clears it.
    cell->SetState(CellPointState::HasEnemyNode);
    EXPECT_EQ(cell->Hero(), hero);
    cell->SetState(CellPointState::Empty);
    EXPECT_EQ(cell->Hero(), nullptr);

    // Spawning is followed by the board event, and the cell must end up as `HasEnemy` because of
    // the hero's side, even though the event is the same one for both sides.
    Hero* enemy = board->SpawnEnemy(HeroTemplates::Hero(content->Heroes()->GetDataByID(HeroType::Wolf)), {6, 6}, false, 1);
    ASSERT_NE(enemy, nullptr);
    EventHandler::SetHeroOnBoard(enemy, {6, 6});  // the board marks it HasPlayer first
    EXPECT_EQ(board->GetCellPoint({6, 6})->State(), CellPointState::HasEnemy);
    board->SetEmptyAll();
    EXPECT_EQ(board->GetCellPoint({6, 6})->Hero(), nullptr);
    EXPECT_TRUE(board->GetCellPoint({6, 6})->IsEmpty());
}

TEST_F(BoardManagerTest, OverlapIncludesTheEdgeSharedByTwoCells) {
    StartMatch(Waves(1));
    // x = -3 is exactly half a cell from the centres at -3.5 and -2.5, so both cells claim the
    // point and a caller may find two matches. Cell (0, 2) starts at x = -2 and does not reach it.
    Vector3 edge{-3.f, 0.f, -3.5f};  // between (0, 0) and (0, 1)
    EXPECT_TRUE(board->GetCellPoint({0, 0})->IsOverlap(edge));
    EXPECT_TRUE(board->GetCellPoint({0, 1})->IsOverlap(edge));
    EXPECT_FALSE(board->GetCellPoint({0, 2})->IsOverlap(edge));
}

TEST_F(BoardManagerTest, WaveEntriesBecomeRangedOrMeleeEnemiesAtTheirLevel) {
    struct Case {
        HeroType type;
        int level;
        bool ranged;
    };
    const Case cases[] = {{HeroType::ElfArcher, 1, true}, {HeroType::Wolf, 2, false}, {HeroType::Aurora, 3, true}};
    std::vector<HeroGameInfo> wave;
    int column = 0;
    for (const Case& c : cases) wave.emplace_back(c.type, Vector2Int{5, column++}, c.level);
    StartMatch(Waves(3, wave));
    board->SetDebug();
    // Restarting the count pairs each case with the column its wave entry was given above.
    column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        CellPoint* cell = board->GetCellPoint({5, column++});
        Hero* h = cell->Hero();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(cell->State(), CellPointState::HasEnemy);
        EXPECT_EQ(h->Level(), c.level);
        EXPECT_EQ(h->Side(), EntityType::Enemy);
        // The two checks together demand exactly one of the components: a Wolf must have
        // `EnemyNear` and no `EnemyArcher`.
        EXPECT_EQ(h->GetComponent<EnemyArcher>() != nullptr, c.ranged);
        EXPECT_EQ(h->GetComponent<EnemyNear>() != nullptr, !c.ranged);
        EXPECT_EQ(h->Node(), cell->Node());
    }
    EXPECT_EQ(battle->LengthEnemy(), 0);  // the list only lives while a wave is placed
}

TEST_F(BoardManagerTest, LastWaveEndsTheMatchAndALaterCallOnlyRaisesTheEnd) {
    StartMatch(OneWolfPerRound(10));
    EndRecorder rec;
    EventHandler::onEndMatch.Add(&rec, &EndRecorder::OnEnd);

    battle->SetRound(9);
    board->SetDebug();
    EXPECT_FALSE(board->IsEndMatch());
    // Placing the tenth of ten waves sets the end flag but still puts its wolf on the board. Only
    // the next call, with no wave left, raises `onEndMatch`.
    battle->SetRound(10);
    board->SetDebug();
    EXPECT_TRUE(board->IsEndMatch());
    EXPECT_NE(board->GetCellPoint({6, 1})->Hero(), nullptr);  // the tenth wave
    // Clearing first matters: otherwise the tenth wave's wolf would still stand in (6, 1) and the
    // last check could not show that nothing was placed.
    board->SetEmptyAll();
    board->SetDebug();
    // A count of 1 after three `SetDebug` calls also proves that the first two raised nothing.
    EXPECT_EQ(rec.ends, 1);
    EXPECT_EQ(board->GetCellPoint({6, 1})->Hero(), nullptr);  // nothing placed

    // The event was given the address of a local object, so it must be removed before `rec` goes
    // out of scope.
    EventHandler::onEndMatch.Remove(&rec, &EndRecorder::OnEnd);
}

TEST_F(BoardManagerTest, DebugRoundPlacesItsWaveWhateverTheRound) {
    StartMatch(OneWolfPerRound(6));
    // Debug round 4 is the wolf in column 3. Rounds 1 and 2 would use columns 0 and 1, which must
    // stay empty.
    board->SetRoundDebug(4);
    for (int round : {1, 2}) {
        battle->SetRound(round);
        // Emptying the board on each pass ensures that the wolf found was placed in this round and
        // not left from the one before.
        board->SetEmptyAll();
        board->SetDebug();
        EXPECT_NE(board->GetCellPoint({6, 3})->Hero(), nullptr) << "round " << round;
        EXPECT_EQ(board->GetCellPoint({6, round - 1})->Hero(), nullptr);
    }
}
