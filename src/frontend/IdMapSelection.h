#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// The maps of the menu; the value names are used in store keys and analytics.
enum class IdMapSelection : int32_t {
    Zelphy = 0,
    Crystal = 1,
    RangeOfFire = 2,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<IdMapSelection, 3> kIdMapSelectionNames{{
    {IdMapSelection::Zelphy, "Zelphy"},
    {IdMapSelection::Crystal, "Crystal"},
    {IdMapSelection::RangeOfFire, "RangeOfFire"},
}};

inline std::string_view ToString(IdMapSelection v) { return engine::EnumName(kIdMapSelectionNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, IdMapSelection& out) { return engine::EnumParse(kIdMapSelectionNames, text, out); }
