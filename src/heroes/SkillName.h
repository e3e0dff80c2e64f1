#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Skill names; none are defined, units cast no skills.
enum class SkillName : int32_t {
    None = -1,
    Count = 0,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<SkillName, 1> kSkillNameNames{{
    {SkillName::None, "None"},
}};

inline std::string_view ToString(SkillName v) { return engine::EnumName(kSkillNameNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SkillName& out) { return engine::EnumParse(kSkillNameNames, text, out); }
