#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Whom a skill record aims at.
enum class TargetType : int32_t {
    Opponent = 0,
    Allies = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<TargetType, std::string_view>, 2> kTargetTypeNames{{
    {TargetType::Opponent, "Opponent"},
    {TargetType::Allies, "Allies"},
}};

inline std::string_view ToString(TargetType v) {
    for (auto& [value, text] : kTargetTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, TargetType& out) {
    for (auto& [value, name] : kTargetTypeNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
