#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Whom a skill record aims at.
enum class TargetType : int32_t {
    Opponent = 0,
    Allies = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<TargetType, 2> kTargetTypeNames{{
    {TargetType::Opponent, "Opponent"},
    {TargetType::Allies, "Allies"},
}};

inline std::string_view ToString(TargetType v) { return engine::EnumName(kTargetTypeNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, TargetType& out) { return engine::EnumParse(kTargetTypeNames, text, out); }
