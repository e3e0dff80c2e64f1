#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// How a round ended for the player.
enum class RoundStatus : int32_t {
    Win = 0,
    Lose = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<RoundStatus, 2> kRoundStatusNames{{
    {RoundStatus::Win, "Win"},
    {RoundStatus::Lose, "Lose"},
}};

inline std::string_view ToString(RoundStatus v) { return engine::EnumName(kRoundStatusNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, RoundStatus& out) { return engine::EnumParse(kRoundStatusNames, text, out); }
