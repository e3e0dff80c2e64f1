#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Reach of a skill record.
enum class ImpactType : int32_t {
    AOE = 0,
    Target = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<ImpactType, std::string_view>, 2> kImpactTypeNames{{
    {ImpactType::AOE, "AOE"},
    {ImpactType::Target, "Target"},
}};

inline std::string_view ToString(ImpactType v) {
    for (auto& [value, text] : kImpactTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, ImpactType& out) {
    for (auto& [value, name] : kImpactTypeNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
