#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "heroes/EntityType.h"

class CellPoint;
class Entity;

/// The board's cells as the board keeps them, indexed [row][column].
using CellArray = std::vector<std::vector<engine::Ref<CellPoint>>>;

/// Board-level answers the unit behaviours decide with: the opposing cells, the nearest one,
/// adjacency, a free cell next to a target, and a cell from which a target is in range.
/// Every computed index is clamped onto the board, so an edge cell may be visited twice.
class BoardHelper {
public:
    /// Neighbour offsets, scanned by index: Bottom, BottomRight, Right, TopRight, Top, TopLeft, Left, BottomLeft.
    static constexpr std::array<int, 8> dx{-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr std::array<int, 8> dy{0, 1, 1, 1, 0, -1, -1, -1};

    /// Appends every HasEnemy / HasEnemyNode cell, row by row.
    static void OnSearchEnemy(const CellArray& cells, std::vector<CellPoint*>& list);
    /// Appends every HasPlayer / HasPlayerNode cell, row by row.
    static void OnSearchPlayer(const CellArray& cells, std::vector<CellPoint*>& list);
    /// The listed cell nearest to the unit's world position; ties go to the earlier cell.
    /// Returns nullptr for an empty list.
    static CellPoint* FindEntityNear(Entity* player, const std::vector<CellPoint*>& cell);
    /// A neighbour of node holds or is claimed by an enemy (respectively a player unit).
    static bool IsFindedEnemy(const CellArray& cells, engine::Vector2Int node);
    static bool IsFindedPlayer(const CellArray& cells, engine::Vector2Int node);
    /// The empty neighbour of the target cell nearest to the unit, or nullptr. Changes no cell.
    static CellPoint* FindEmptyCell(const CellArray& cells, CellPoint* cellPoint, Entity* entity);
    /// nullptr when the target is already in range; else a free cell from which it is (already
    /// set to the side's claim state), or nullptr when there is none.
    static CellPoint* SearchTargetByRange(const CellArray& cells, engine::Vector2Int node, engine::Vector2Int nodeTarget,
                                          int range, EntityType type);

    /// Clamps one index into 0..length-1.
    static int ToFixCell(int index, int length);
    /// The cell at a node, clamped onto the board.
    static CellPoint* CellAt(const CellArray& cells, int x, int y);
};
