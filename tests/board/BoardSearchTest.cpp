/*
 * Checks how units find opponents and free cells on a hand-built board: listing, nearest pick,
 * adjacency, square range, and the walk that claims a cell to attack from. Tests that search a
 * board call Build first, mark cells by state, and compare the cell or verdict returned. Nodes are
 * (row, column) pairs; world x follows the column and world z the row. Order is part of what is
 * asserted, because ties and claims go to the first candidate met.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/BoardHelper.h"
#include "board/BoardSearch.h"
#include "board/BoardSearchEmpty.h"
#include "board/CellPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "heroes/PlayerNear.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2Int;
using S = CellPointState;

/// A hand-made square board: cell (x, y) centred at world (y, 0, x), all empty.
class BoardSearchTest : public ct::test::EngineFixture {
protected:
    void Build(int length) {
        // Replaces the rows of any earlier grid. The outer index is the row and cells are appended
        // in column order, so `cells[x][y]` matches the node (x, y) given to SetPoint.
        cells.assign(static_cast<size_t>(length), {});
        for (int x = 0; x < length; ++x)
            for (int y = 0; y < length; ++y) {
                auto* go = engine::GameObject::Create("Cell");
                auto* c = go->AddComponent<CellPoint>();
                c->SetPoint({static_cast<float>(y), 0.f, static_cast<float>(x)}, {x, y});
                cells[static_cast<size_t>(x)].push_back(c);
            }
    }
    CellPoint* At(int x, int y) { return cells[static_cast<size_t>(x)][static_cast<size_t>(y)].Get(); }
    void Set(std::initializer_list<std::pair<Vector2Int, S>> states) {
        for (auto& [n, s] : states) At(n.x, n.y)->SetState(s);
    }
    /// A unit standing at the centre of a cell (only its position matters to the search).
    Entity* UnitAt(int x, int y) {
        auto* go = engine::GameObject::Create("Unit");
        // Uses the same swap as Build, x from the column and z from the row: UnitAt(0, 2) stands
        // at world (2, 0, 0), the centre of cell (0, 2).
        go->transform()->SetPosition({static_cast<float>(y), 0.f, static_cast<float>(x)});
        return go->AddComponent<PlayerNear>();
    }
    std::vector<S> States() {
        std::vector<S> out;
        for (auto& row : cells)
            for (auto& c : row) out.push_back(c->State());
        return out;
    }

    CellArray cells;
};

std::vector<Vector2Int> Nodes(const std::vector<CellPoint*>& list) {
    std::vector<Vector2Int> out;
    for (auto* c : list) out.push_back(c->Node());
    return out;
}

TEST_F(BoardSearchTest, ListsOpponentCellsRowByRowStandingOrClaimed) {
    Build(4);
    // The marks are set out of row order, so the sorted result must come from scanning the grid:
    // enemies marked (2,1), (0,3), (1,2) come back as (0,3), (1,2), (2,1).
    Set({{{2, 1}, S::HasEnemy}, {{0, 3}, S::HasEnemyNode}, {{0, 1}, S::HasPlayer}, {{3, 0}, S::HasPlayerNode},
         {{1, 2}, S::HasEnemy}});
    std::vector<CellPoint*> enemies, players;
    BoardHelper::OnSearchEnemy(cells, enemies);
    BoardHelper::OnSearchPlayer(cells, players);
    EXPECT_EQ(Nodes(enemies), (std::vector<Vector2Int>{{0, 3}, {1, 2}, {2, 1}}));
    EXPECT_EQ(Nodes(players), (std::vector<Vector2Int>{{0, 1}, {3, 0}}));
}

TEST_F(BoardSearchTest, NearestCellTiesGoToTheFirstListed) {
    Build(5);
    Entity* unit = UnitAt(2, 2);
    // From (2, 2) the third case has squared distances 8, 2 and 4, so (3, 3) wins although it is
    // listed second; the first two cases are ties at distance 1.
    struct Case {
        std::vector<Vector2Int> listed;
        Vector2Int expected;
    } cases[] = {
        {{{1, 2}, {3, 2}}, {1, 2}},          // same distance: the lower row
        {{{2, 1}, {2, 3}}, {2, 1}},          // same row: the lower column
        {{{0, 0}, {3, 3}, {2, 4}}, {3, 3}},  // strictly nearer wins
        {{{4, 4}}, {4, 4}},
    };
    for (const Case& c : cases) {
        std::vector<CellPoint*> list;
        for (auto n : c.listed) list.push_back(At(n.x, n.y));
        EXPECT_EQ(BoardHelper::FindEntityNear(unit, list)->Node(), c.expected);
    }
    EXPECT_EQ(BoardHelper::FindEntityNear(unit, {}), nullptr);
}

TEST_F(BoardSearchTest, AdjacencyClampsOntoTheEdge) {
    Build(8);
    struct Case {
        Vector2Int unit;
        Vector2Int opponent;
        S state;
        bool enemyFound;
        bool playerFound;
    } cases[] = {
        {{0, 3}, {0, 4}, S::HasEnemy, true, false},
        {{0, 3}, {0, 2}, S::HasEnemyNode, true, false},
        {{0, 3}, {1, 4}, S::HasPlayer, false, true},
        {{0, 3}, {2, 3}, S::HasEnemy, false, false},  // two rows away
        {{0, 0}, {7, 7}, S::HasEnemy, false, false},
        // Offsets below row 0 land on row 0: the unit's own cell is among its "neighbours".
        {{0, 3}, {0, 3}, S::HasEnemy, true, false},
        {{7, 7}, {7, 7}, S::HasPlayerNode, false, true},
    };
    for (const Case& c : cases) {
        // The cases share one board, so the previous opponent must be wiped or it could satisfy
        // the next lookup.
        for (auto& row : cells)
            for (auto& cell : row) cell->SetState(S::Empty);
        At(c.opponent.x, c.opponent.y)->SetState(c.state);
        EXPECT_EQ(BoardHelper::IsFindedEnemy(cells, c.unit), c.enemyFound) << c.unit.x << "," << c.unit.y;
        EXPECT_EQ(BoardHelper::IsFindedPlayer(cells, c.unit), c.playerFound) << c.unit.x << "," << c.unit.y;
    }
}

TEST_F(BoardSearchTest, FreeCellNextToTheTargetNearestToTheUnit) {
    Build(6);
    Entity* unit = UnitAt(0, 2);
    CellPoint* target = At(3, 2);
    target->SetState(S::HasEnemy);
    auto before = States();
    // (2, 2) is 2 away from the unit at (0, 2), while (2, 1) and (2, 3) are about 2.24 away.
    EXPECT_EQ(BoardHelper::FindEmptyCell(cells, target, unit)->Node(), (Vector2Int{2, 2}));
    EXPECT_EQ(States(), before) << "the answer claims nothing";

    At(2, 2)->SetState(S::HasPlayerNode);
    EXPECT_EQ(BoardHelper::FindEmptyCell(cells, target, unit)->Node(), (Vector2Int{2, 3}))
        << "(2,3) and (2,1) are equally near; BottomRight comes before BottomLeft in the offsets";

    // Target (3, 2) lies inside the 6 x 6 board, so its neighbours need no clamping; dx shifts the
    // row and dy the column.
    for (int i = 0; i < 8; ++i) At(3 + BoardHelper::dx[i], 2 + BoardHelper::dy[i])->SetState(S::HasPlayer);
    EXPECT_EQ(BoardHelper::FindEmptyCell(cells, target, unit), nullptr) << "surrounded";
}

TEST_F(BoardSearchTest, RangeIsASquareAroundTheUnit) {
    Build(8);
    struct Case {
        Vector2Int node, target;
        int range;
        bool inRange;
    } cases[] = {
        {{1, 1}, {3, 3}, 2, true},   // diagonal, two rows and two columns
        {{1, 1}, {4, 1}, 2, false},  // three rows straight ahead
        {{1, 1}, {3, 1}, 2, true},
        {{3, 3}, {1, 5}, 2, true},   // bottom right
        {{3, 3}, {5, 0}, 2, false},  // top left, three columns away
        {{3, 3}, {2, 2}, 1, true},
        {{1, 1}, {1, 1}, 2, false},  // the unit's own node has no direction
        {{1, 1}, {2, 2}, 0, false},  // no range at all
        {{0, 0}, {0, 7}, 9, true},   // a range past the edge still finds it
    };
    for (const Case& c : cases) {
        // Apart from the unit's own node, in range means that neither the row gap nor the column
        // gap exceeds the range: (3,3) to (5,0) has gaps 2 and 3 and fails at range 2, whereas
        // (1,1) to (3,3) has 2 and 2 and passes.
        BoardSearch search(c.node, c.target, c.range);
        EXPECT_EQ(search.IsSearchPoint(cells), c.inRange)
            << c.node.x << "," << c.node.y << " -> " << c.target.x << "," << c.target.y << " range " << c.range;
    }
}

TEST_F(BoardSearchTest, CandidateWalkOrderForEachDirection) {
    using V = std::vector<Vector2Int>;
    struct Case {
        Direction d;
        Vector2Int from;
        V expected;
    } cases[] = {
        {Direction::Top, {3, 3}, {{4, 3}, {5, 3}}},
        {Direction::Bottom, {3, 3}, {{2, 3}, {1, 3}}},
        {Direction::Left, {3, 3}, {{3, 2}, {3, 1}}},
        {Direction::Right, {3, 3}, {{3, 4}, {3, 5}}},
        {Direction::TopLeft, {3, 3}, {{4, 2}, {4, 1}, {5, 2}, {5, 1}}},
        {Direction::TopRight, {3, 3}, {{4, 4}, {5, 4}, {4, 5}, {5, 5}}},
        {Direction::BottomLeft, {3, 3}, {{2, 2}, {2, 1}, {1, 2}, {1, 1}}},
        {Direction::BottomRight, {3, 3}, {{2, 4}, {1, 4}, {2, 5}, {1, 5}}},
        // Clamped at the edge: visited again, never skipped.
        {Direction::TopLeft, {6, 1}, {{7, 0}, {7, 0}, {7, 0}, {7, 0}}},
        {Direction::Bottom, {1, 0}, {{0, 0}, {0, 0}}},
        {Direction::None, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        V seen;
        // Range 2 on a board of length 8. Returning false keeps the walk going to its end, so
        // `seen` holds the full candidate order. That order decides which cell gets claimed:
        // TopLeft and BottomLeft finish a row before the next, TopRight and BottomRight finish a
        // column first.
        BoardSearch::Walk(c.d, c.from, 2, 8, [&](int x, int y) {
            seen.push_back({x, y});
            return false;
        });
        EXPECT_EQ(seen, c.expected) << ToString(c.d);
    }
}

TEST_F(BoardSearchTest, RangedUnitInRangeStaysAndChangesNothing) {
    Build(8);
    At(3, 3)->SetState(S::HasEnemy);
    auto before = States();
    EXPECT_EQ(BoardHelper::SearchTargetByRange(cells, {1, 1}, {3, 3}, 2, EntityType::Player), nullptr);
    EXPECT_EQ(States(), before);
}

TEST_F(BoardSearchTest, RangedUnitClaimsTheFirstFreeCellFromWhichTheTargetIsInRange) {
    Build(8);
    At(4, 1)->SetState(S::HasEnemy);
    // (1, 1) is three rows short of the target; one step up to (2, 1) leaves two, so that cell is
    // claimed. The entity type selects the mark, HasPlayerNode or HasEnemyNode.
    CellPoint* c = BoardHelper::SearchTargetByRange(cells, {1, 1}, {4, 1}, 2, EntityType::Player);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Node(), (Vector2Int{2, 1}));
    EXPECT_EQ(c->State(), S::HasPlayerNode);

    // Bottom-left quadrant, row by row: (6,5) and (6,4) leave the target three columns off.
    // An enemy claims with its own state.
    At(7, 6)->SetState(S::HasEnemy);
    c = BoardHelper::SearchTargetByRange(cells, {7, 6}, {4, 1}, 2, EntityType::Enemy);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Node(), (Vector2Int{6, 3}));
    EXPECT_EQ(c->State(), S::HasEnemyNode);
}

TEST_F(BoardSearchTest, FreeCellWalkGoesTenCellsWhateverTheRange) {
    Build(8);
    At(0, 0)->SetState(S::HasPlayer);
    At(7, 0)->SetState(S::HasEnemy);
    // Row 6 is the first from which (7, 0) is one row away, so the search passes five free cells
    // before it stops.
    BoardSearchEmpty search({0, 0}, {7, 0}, 1);
    ASSERT_TRUE(search.SearchEmptyPoint(cells, EntityType::Player));
    EXPECT_EQ(search.CellPoint()->Node(), (Vector2Int{6, 0})) << "range 1, yet the walk reaches row 6";

    // With rows 1 to 6 taken and the target on row 7, the walk up column 0 has nothing left; steps
    // clamped at the edge land on the occupied target again.
    for (int x = 1; x < 7; ++x) At(x, 0)->SetState(S::HasPlayer);
    BoardSearchEmpty blocked({0, 0}, {7, 0}, 1);
    EXPECT_FALSE(blocked.SearchEmptyPoint(cells, EntityType::Player));
    EXPECT_EQ(blocked.CellPoint(), nullptr);
    // Null therefore has two meanings, already in range or no free cell, and both leave the unit
    // where it stands.
    EXPECT_EQ(BoardHelper::SearchTargetByRange(cells, {0, 0}, {7, 0}, 1, EntityType::Player), nullptr)
        << "no free cell in range: the unit attacks from where it stands";
}

TEST_F(BoardSearchTest, NoOpponentsNoTarget) {
    Build(4);
    std::vector<CellPoint*> list;
    BoardHelper::OnSearchEnemy(cells, list);
    BoardHelper::OnSearchPlayer(cells, list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(BoardHelper::IsFindedEnemy(cells, {1, 1}));
}

}  // namespace
