#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Whether a bench slot holds a hero.
enum class SlotHeroType : int32_t {
    Empty = 0,
    HasPlayer = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<SlotHeroType, 2> kSlotHeroTypeNames{{
    {SlotHeroType::Empty, "Empty"},
    {SlotHeroType::HasPlayer, "HasPlayer"},
}};

inline std::string_view ToString(SlotHeroType v) { return engine::EnumName(kSlotHeroTypeNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SlotHeroType& out) { return engine::EnumParse(kSlotHeroTypeNames, text, out); }
