#pragma once
#include "board/BoardHelper.h"

/// The attack-range test of a ranged unit: is the target within `range` rows and columns?
class BoardSearch {
public:
    BoardSearch(engine::Vector2Int node, engine::Vector2Int nodeTarget, int range)
        : _node(node), _nodeTarget(nodeTarget), _range(range) {}
    void UpdateNode(engine::Vector2Int node) { _node = node; }
    /// Scans the cells toward the target, out to the range; true when one is the target's.
    bool IsSearchPoint(const CellArray& cells);

private:
    engine::Vector2Int _node;
    engine::Vector2Int _nodeTarget;
    int _range = 0;
    int _length = 0;
};
