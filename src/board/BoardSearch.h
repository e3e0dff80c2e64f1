#pragma once
#include "board/BoardHelper.h"
#include "board/Direction.h"

/// The attack-range test of a ranged unit: is the target within `range` rows and columns?
class BoardSearch {
public:
    BoardSearch(engine::Vector2Int node, engine::Vector2Int nodeTarget, int range)
        : _node(node), _nodeTarget(nodeTarget), _range(range) {}
    void UpdateNode(engine::Vector2Int node) { _node = node; }
    /// Scans the cells toward the target, out to the range; true when one is the target's.
    bool IsSearchPoint(const CellArray& cells);

    /// Visits the cells toward a direction from node, out to `steps`, in the order both searches
    /// use, every index clamped into 0..length-1; stops at the first visit that returns true.
    ///   Top (x+i, y), Bottom (x-i, y), Left (x, y-i), Right (x, y+i);
    ///   TopLeft (x+i, y-j), TopRight (x+j, y+i), BottomLeft (x-i, y-j), BottomRight (x-j, y+i),
    ///   i outer and j inner, both 1..steps.
    template <class Visit>
    static bool Walk(Direction d, engine::Vector2Int n, int steps, int length, Visit&& visit) {
        auto at = [&](int x, int y) { return visit(BoardHelper::ToFixCell(x, length), BoardHelper::ToFixCell(y, length)); };
        for (int i = 1; i <= steps; ++i) {
            switch (d) {
                case Direction::Top: if (at(n.x + i, n.y)) return true; continue;
                case Direction::Bottom: if (at(n.x - i, n.y)) return true; continue;
                case Direction::Left: if (at(n.x, n.y - i)) return true; continue;
                case Direction::Right: if (at(n.x, n.y + i)) return true; continue;
                case Direction::None: return false;
                default: break;
            }
            for (int j = 1; j <= steps; ++j) {
                bool hit = false;
                switch (d) {
                    case Direction::TopLeft: hit = at(n.x + i, n.y - j); break;
                    case Direction::TopRight: hit = at(n.x + j, n.y + i); break;
                    case Direction::BottomLeft: hit = at(n.x - i, n.y - j); break;
                    case Direction::BottomRight: hit = at(n.x - j, n.y + i); break;
                    default: break;
                }
                if (hit) return true;
            }
        }
        return false;
    }

private:
    engine::Vector2Int _node;
    engine::Vector2Int _nodeTarget;
    int _range = 0;
    int _length = 0;
};
