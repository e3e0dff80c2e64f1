#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Phase of a touch as the game's touch listeners see it.
enum class TouchType : int32_t {
    None = -1,
    Begin = 0,
    End = 1,
    Move = 2,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<TouchType, std::string_view>, 4> kTouchTypeNames{{
    {TouchType::None, "None"},
    {TouchType::Begin, "Begin"},
    {TouchType::End, "End"},
    {TouchType::Move, "Move"},
}};

inline std::string_view ToString(TouchType v) {
    for (auto& [value, text] : kTouchTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, TouchType& out) {
    for (auto& [value, name] : kTouchTypeNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
