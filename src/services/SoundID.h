#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// Sound effects; a value is an index into the sound manager's sound clips.
enum class SoundID : int32_t {
    None = -1,
    ButtonZoom = 0,
    CollectCoin = 1,
    BattleLose = 2,
    BattleWin = 3,
    BuyHero = 4,
    NewWay = 5,
    Count = 6,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<SoundID, std::string_view>, 6> kSoundIDNames{{
    {SoundID::ButtonZoom, "ButtonZoom"},
    {SoundID::CollectCoin, "CollectCoin"},
    {SoundID::BattleLose, "BattleLose"},
    {SoundID::BattleWin, "BattleWin"},
    {SoundID::BuyHero, "BuyHero"},
    {SoundID::NewWay, "NewWay"},
}};

inline std::string_view ToString(SoundID v) {
    for (auto& [value, text] : kSoundIDNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SoundID& out) {
    for (auto& [value, n] : kSoundIDNames)
        if (n == text) {
            out = value;
            return true;
        }
    return false;
}
