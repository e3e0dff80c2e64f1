/*
 * Walks from a unit toward its target and claims the first empty cell from which an inner
 * BoardSearch reaches that target.
 */
#include "board/BoardSearchEmpty.h"

#include "board/CellPoint.h"
#include "presentation/ExtentionsMethod.h"

BoardSearchEmpty::BoardSearchEmpty(engine::Vector2Int node, engine::Vector2Int nodeTarget, int range)
    : _node(node), _nodeTarget(nodeTarget), _boardSearch(std::make_unique<BoardSearch>(node, nodeTarget, range)) {}

bool BoardSearchEmpty::SearchEmptyPoint(const CellArray& cells, EntityType type) {
    if (!_boardSearch) return false;
    _type = type;
    _length = static_cast<int>(cells.size());
    if (_length == 0) return false;
    Direction d = ExtentionsMethod::ToDirection(_node, _nodeTarget);
    return BoardSearch::Walk(d, _node, _range, _length, [&](int x, int y) { return TryCandidate(cells, x, y); });
}

bool BoardSearchEmpty::TryCandidate(const CellArray& cells, int x, int y) {
    ::CellPoint* c = BoardHelper::CellAt(cells, x, y);
    if (!c || !c->IsEmpty()) return false;
    // Moves the inner search to the candidate, so the range is measured from there and not from
    // the unit's cell.
    _boardSearch->UpdateNode(c->Node());
    if (!_boardSearch->IsSearchPoint(cells)) return false;
    // Claimed at once, so that another unit's search no longer finds this cell empty.
    c->SetState(ExtentionsMethod::ToCellPointStateSearch(_type));
    _cellTarget = c;
    return true;
}
