#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Skill names; none are defined, units cast no skills.
enum class SkillName : int32_t {
    None = -1,
    Count = 0,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<SkillName, std::string_view>, 1> kSkillNameNames{{
    {SkillName::None, "None"},
}};

inline std::string_view ToString(SkillName v) {
    for (auto& [value, text] : kSkillNameNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SkillName& out) {
    for (auto& [value, name] : kSkillNameNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
