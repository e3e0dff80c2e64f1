#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// A hero type's species; decides its colour and its species trait.
enum class SpeciesHero : int32_t {
    None = -1,
    Human = 0,
    Undead = 1,
    Nature = 2,
    Giant = 3,
    Elemental = 4,
    Darkness = 5,
    NightMare_Queen = 6,
    Demon = 7,
    Forgotten = 8,
    Count = 9,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<SpeciesHero, 10> kSpeciesHeroNames{{
    {SpeciesHero::None, "None"},
    {SpeciesHero::Human, "Human"},
    {SpeciesHero::Undead, "Undead"},
    {SpeciesHero::Nature, "Nature"},
    {SpeciesHero::Giant, "Giant"},
    {SpeciesHero::Elemental, "Elemental"},
    {SpeciesHero::Darkness, "Darkness"},
    {SpeciesHero::NightMare_Queen, "NightMare_Queen"},
    {SpeciesHero::Demon, "Demon"},
    {SpeciesHero::Forgotten, "Forgotten"},
}};

inline std::string_view ToString(SpeciesHero v) { return engine::EnumName(kSpeciesHeroNames, v); }
/// The name shown to the player ("NightMare Queen"); data files, saves and analytics keep ToString's.
inline std::string DisplayName(SpeciesHero v) { return engine::EnumDisplayName(kSpeciesHeroNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, SpeciesHero& out) { return engine::EnumParse(kSpeciesHeroNames, text, out); }
