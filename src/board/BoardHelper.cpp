/*
 * Answers board questions for units by scanning cell states and comparing distances. CellAt is the
 * way in for neighbour lookups: it clamps the coordinates and may return null, which IsState and
 * FindEmptyCell both check. Apart from SearchTargetByRange, which hands over to the search
 * classes, the methods only read the cells.
 */
#include "board/BoardHelper.h"

#include <glm/geometric.hpp>

#include "board/BoardSearch.h"
#include "board/BoardSearchEmpty.h"
#include "board/CellPoint.h"
#include "engine/core/Transform.h"
#include "heroes/Entity.h"

namespace {

// The two states are a cell that holds a unit and one claimed for it; a null cell matches neither.
bool IsState(const CellPoint* c, CellPointState a, CellPointState b) {
    return c && (c->State() == a || c->State() == b);
}

void Collect(const CellArray& cells, CellPointState a, CellPointState b, std::vector<CellPoint*>& list) {
    for (const auto& row : cells)
        for (const auto& ref : row)
            if (CellPoint* c = ref.Get(); IsState(c, a, b)) list.push_back(c);
}

// Stops at the first match. Clamping can repeat a cell, as (0, 0) with offset (-1, 1) lands on (0,
// 1) again, which cannot change a yes or no answer.
bool AnyNeighbour(const CellArray& cells, engine::Vector2Int node, CellPointState a, CellPointState b) {
    for (size_t i = 0; i < BoardHelper::dx.size(); ++i)
        if (IsState(BoardHelper::CellAt(cells, node.x + BoardHelper::dx[i], node.y + BoardHelper::dy[i]), a, b))
            return true;
    return false;
}

}  // namespace

// The length must be at least 1: with 0, an index of 0 or more would come back as -1.
int BoardHelper::ToFixCell(int index, int length) {
    if (index < 0) return 0;
    if (index > length - 1) return length - 1;
    return index;
}

CellPoint* BoardHelper::CellAt(const CellArray& cells, int x, int y) {
    int length = static_cast<int>(cells.size());
    // Must come before the clamping, which has no valid index to give for an empty board.
    if (length == 0) return nullptr;
    // The board is square: columns clamp against the row count as well.
    const auto& row = cells[static_cast<size_t>(ToFixCell(x, length))];
    int column = ToFixCell(y, length);
    // A row shorter than the row count gives null instead of a read past its end.
    return column < static_cast<int>(row.size()) ? row[static_cast<size_t>(column)].Get() : nullptr;
}

void BoardHelper::OnSearchEnemy(const CellArray& cells, std::vector<CellPoint*>& list) {
    Collect(cells, CellPointState::HasEnemy, CellPointState::HasEnemyNode, list);
}

void BoardHelper::OnSearchPlayer(const CellArray& cells, std::vector<CellPoint*>& list) {
    Collect(cells, CellPointState::HasPlayer, CellPointState::HasPlayerNode, list);
}

CellPoint* BoardHelper::FindEntityNear(Entity* player, const std::vector<CellPoint*>& cell) {
    if (cell.empty() || !player) return nullptr;
    engine::Vector3 from = player->transform()->position();
    // Starting from the first cell means a non-empty list gives a result even if no distance is
    // below the starting limit. The list must hold no null entries, since each one is
    // dereferenced.
    CellPoint* best = cell.front();
    float bestDistance = 1000000.f;
    for (CellPoint* c : cell) {
        float d = glm::distance(from, c->transform()->position());
        if (d < bestDistance) {  // strictly nearer only: ties keep the earlier cell
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

bool BoardHelper::IsFindedEnemy(const CellArray& cells, engine::Vector2Int node) {
    return AnyNeighbour(cells, node, CellPointState::HasEnemy, CellPointState::HasEnemyNode);
}

bool BoardHelper::IsFindedPlayer(const CellArray& cells, engine::Vector2Int node) {
    return AnyNeighbour(cells, node, CellPointState::HasPlayer, CellPointState::HasPlayerNode);
}

CellPoint* BoardHelper::FindEmptyCell(const CellArray& cells, CellPoint* cellPoint, Entity* entity) {
    if (!cellPoint) return nullptr;
    engine::Vector2Int n = cellPoint->Node();
    std::vector<CellPoint*> free;
    for (size_t i = 0; i < dx.size(); ++i) {
        CellPoint* c = CellAt(cells, n.x + dx[i], n.y + dy[i]);
        // An edge cell may be added twice through clamping; this is harmless, as only the nearest
        // one is picked.
        if (c && c->IsEmpty()) free.push_back(c);
    }
    return free.empty() ? nullptr : FindEntityNear(entity, free);
}

CellPoint* BoardHelper::SearchTargetByRange(const CellArray& cells, engine::Vector2Int node, engine::Vector2Int nodeTarget,
                                            int range, EntityType type) {
    BoardSearch inRange(node, nodeTarget, range);
    // Tested before the search because the search sets the found cell to a claim state, and a unit
    // already in range should claim none.
    if (inRange.IsSearchPoint(cells)) return nullptr;
    BoardSearchEmpty search(node, nodeTarget, range);
    search.SearchEmptyPoint(cells, type);
    return search.CellPoint();
}
