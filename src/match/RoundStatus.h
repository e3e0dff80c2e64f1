#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// How a round ended for the player.
enum class RoundStatus : int32_t {
    Win = 0,
    Lose = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<RoundStatus, std::string_view>, 2> kRoundStatusNames{{
    {RoundStatus::Win, "Win"},
    {RoundStatus::Lose, "Lose"},
}};

inline std::string_view ToString(RoundStatus v) {
    for (auto& [value, text] : kRoundStatusNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, RoundStatus& out) {
    for (auto& [value, name] : kRoundStatusNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
