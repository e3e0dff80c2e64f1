#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Who stands on a board cell or is about to arrive there.
enum class CellPointState : int32_t {
    Empty = 0,
    HasPlayer = 1,
    HasPlayerNode = 2,
    HasEnemy = 3,
    HasEnemyNode = 4,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<CellPointState, std::string_view>, 5> kCellPointStateNames{{
    {CellPointState::Empty, "Empty"},
    {CellPointState::HasPlayer, "HasPlayer"},
    {CellPointState::HasPlayerNode, "HasPlayerNode"},
    {CellPointState::HasEnemy, "HasEnemy"},
    {CellPointState::HasEnemyNode, "HasEnemyNode"},
}};

inline std::string_view ToString(CellPointState v) {
    for (auto& [value, text] : kCellPointStateNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, CellPointState& out) {
    for (auto& [value, name] : kCellPointStateNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
