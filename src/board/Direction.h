#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Grid direction of a target node seen from a node (Top = larger row, Right = larger column).
enum class Direction : int32_t {
    None = -1,
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<Direction, 9> kDirectionNames{{
    {Direction::None, "None"},
    {Direction::Top, "Top"},
    {Direction::Bottom, "Bottom"},
    {Direction::Left, "Left"},
    {Direction::Right, "Right"},
    {Direction::TopLeft, "TopLeft"},
    {Direction::TopRight, "TopRight"},
    {Direction::BottomLeft, "BottomLeft"},
    {Direction::BottomRight, "BottomRight"},
}};

inline std::string_view ToString(Direction v) { return engine::EnumName(kDirectionNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, Direction& out) { return engine::EnumParse(kDirectionNames, text, out); }
