#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// How a sound request treats a player that is already playing.
enum class SoundType : int32_t {
    Replace = 0,
    New = 1,
    Only = 2,
    Loop = 3,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<SoundType, std::string_view>, 4> kSoundTypeNames{{
    {SoundType::Replace, "Replace"},
    {SoundType::New, "New"},
    {SoundType::Only, "Only"},
    {SoundType::Loop, "Loop"},
}};

inline std::string_view ToString(SoundType v) {
    for (auto& [value, text] : kSoundTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SoundType& out) {
    for (auto& [value, n] : kSoundTypeNames)
        if (n == text) {
            out = value;
            return true;
        }
    return false;
}
