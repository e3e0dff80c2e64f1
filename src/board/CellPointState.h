#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Who stands on a board cell or is about to arrive there.
enum class CellPointState : int32_t {
    Empty = 0,
    HasPlayer = 1,
    HasPlayerNode = 2,
    HasEnemy = 3,
    HasEnemyNode = 4,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<CellPointState, 5> kCellPointStateNames{{
    {CellPointState::Empty, "Empty"},
    {CellPointState::HasPlayer, "HasPlayer"},
    {CellPointState::HasPlayerNode, "HasPlayerNode"},
    {CellPointState::HasEnemy, "HasEnemy"},
    {CellPointState::HasEnemyNode, "HasEnemyNode"},
}};

inline std::string_view ToString(CellPointState v) { return engine::EnumName(kCellPointStateNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, CellPointState& out) { return engine::EnumParse(kCellPointStateNames, text, out); }
