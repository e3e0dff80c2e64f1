#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Kind of a skill record.
enum class SkillType : int32_t {
    Stun = 0,
    Silent = 1,
    Slow = 2,
    Frezze = 3,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<SkillType, std::string_view>, 4> kSkillTypeNames{{
    {SkillType::Stun, "Stun"},
    {SkillType::Silent, "Silent"},
    {SkillType::Slow, "Slow"},
    {SkillType::Frezze, "Frezze"},
}};

inline std::string_view ToString(SkillType v) {
    for (auto& [value, text] : kSkillTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SkillType& out) {
    for (auto& [value, name] : kSkillTypeNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
