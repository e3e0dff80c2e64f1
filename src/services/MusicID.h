#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Music tracks; a value is an index into the sound manager's music clips.
enum class MusicID : int32_t {
    BGM = 0,
    BGInGame = 1,
    BattlePrepare = 2,
    Count = 3,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<MusicID, std::string_view>, 3> kMusicIDNames{{
    {MusicID::BGM, "BGM"},
    {MusicID::BGInGame, "BGInGame"},
    {MusicID::BattlePrepare, "BattlePrepare"},
}};

inline std::string_view ToString(MusicID v) {
    for (auto& [value, text] : kMusicIDNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, MusicID& out) {
    for (auto& [value, n] : kMusicIDNames)
        if (n == text) {
            out = value;
            return true;
        }
    return false;
}
