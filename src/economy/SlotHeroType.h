#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Whether a bench slot holds a hero.
enum class SlotHeroType : int32_t {
    Empty = 0,
    HasPlayer = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<SlotHeroType, std::string_view>, 2> kSlotHeroTypeNames{{
    {SlotHeroType::Empty, "Empty"},
    {SlotHeroType::HasPlayer, "HasPlayer"},
}};

inline std::string_view ToString(SlotHeroType v) {
    for (auto& [value, text] : kSlotHeroTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SlotHeroType& out) {
    for (auto& [value, name] : kSlotHeroTypeNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
