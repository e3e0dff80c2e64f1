/*
 * Walks clamped grid coordinates from the node toward the target and compares each with it; cells
 * supplies only the length.
 */
#include "board/BoardSearch.h"

#include "presentation/ExtentionsMethod.h"

bool BoardSearch::IsSearchPoint(const CellArray& cells) {
    _length = static_cast<int>(cells.size());
    if (_range <= 0 || _length == 0) return false;
    Direction d = ExtentionsMethod::ToDirection(_node, _nodeTarget);
    return Walk(d, _node, _range, _length, [&](int x, int y) { return x == _nodeTarget.x && y == _nodeTarget.y; });
}
