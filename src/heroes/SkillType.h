#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Kind of a skill record.
enum class SkillType : int32_t {
    Stun = 0,
    Silent = 1,
    Slow = 2,
    Frezze = 3,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<SkillType, 4> kSkillTypeNames{{
    {SkillType::Stun, "Stun"},
    {SkillType::Silent, "Silent"},
    {SkillType::Slow, "Slow"},
    {SkillType::Frezze, "Frezze"},
}};

inline std::string_view ToString(SkillType v) { return engine::EnumName(kSkillTypeNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SkillType& out) { return engine::EnumParse(kSkillTypeNames, text, out); }
