#pragma once
#include <memory>

#include "board/BoardHelper.h"
#include "board/BoardSearch.h"
#include "engine/core/Ref.h"

/// The walk for a free cell from which a ranged unit would have its target in range. It walks
/// 10 cells toward the target whatever the attack range; the range decides only the test.
class BoardSearchEmpty {
public:
    static constexpr int kWalk = 10;

    BoardSearchEmpty(engine::Vector2Int node, engine::Vector2Int nodeTarget, int range);
    /// True when a cell was found; it is set to the claim state of type and kept in CellPoint().
    bool SearchEmptyPoint(const CellArray& cells, EntityType type);
    ::CellPoint* CellPoint() const { return _cellTarget.Get(); }

private:
    bool TryCandidate(const CellArray& cells, int x, int y);

    engine::Vector2Int _node;
    engine::Vector2Int _nodeTarget;
    engine::Ref<::CellPoint> _cellTarget;
    int _range = kWalk;
    int _length = 0;
    EntityType _type = EntityType::None;
    std::unique_ptr<BoardSearch> _boardSearch;
};
