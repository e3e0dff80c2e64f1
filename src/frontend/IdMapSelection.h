#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// The maps of the menu; the value names are used in store keys and analytics.
enum class IdMapSelection : int32_t {
    Zelphy = 0,
    Crystal = 1,
    RangeOfFire = 2,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<IdMapSelection, std::string_view>, 3> kIdMapSelectionNames{{
    {IdMapSelection::Zelphy, "Zelphy"},
    {IdMapSelection::Crystal, "Crystal"},
    {IdMapSelection::RangeOfFire, "RangeOfFire"},
}};

inline std::string_view ToString(IdMapSelection v) {
    for (auto& [value, text] : kIdMapSelectionNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, IdMapSelection& out) {
    for (auto& [value, name] : kIdMapSelectionNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
