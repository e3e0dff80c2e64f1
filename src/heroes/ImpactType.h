#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Reach of a skill record.
enum class ImpactType : int32_t {
    AOE = 0,
    Target = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<ImpactType, 2> kImpactTypeNames{{
    {ImpactType::AOE, "AOE"},
    {ImpactType::Target, "Target"},
}};

inline std::string_view ToString(ImpactType v) { return engine::EnumName(kImpactTypeNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, ImpactType& out) { return engine::EnumParse(kImpactTypeNames, text, out); }
