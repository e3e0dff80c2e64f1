#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Phase of a touch as the game's touch listeners see it.
enum class TouchType : int32_t {
    None = -1,
    Begin = 0,
    End = 1,
    Move = 2,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<TouchType, 4> kTouchTypeNames{{
    {TouchType::None, "None"},
    {TouchType::Begin, "Begin"},
    {TouchType::End, "End"},
    {TouchType::Move, "Move"},
}};

inline std::string_view ToString(TouchType v) { return engine::EnumName(kTouchTypeNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, TouchType& out) { return engine::EnumParse(kTouchTypeNames, text, out); }
