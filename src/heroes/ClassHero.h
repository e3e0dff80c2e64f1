#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// A hero type's class; decides its glyph and its class trait.
enum class ClassHero : int32_t {
    None = -1,
    Guardian = 0,
    Hunter = 1,
    Warrior = 2,
    Assassin = 3,
    Mage = 4,
    Priest = 5,
    Knight = 6,
    Warlock = 7,
    King = 8,
    Count = 9,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<ClassHero, 10> kClassHeroNames{{
    {ClassHero::None, "None"},
    {ClassHero::Guardian, "Guardian"},
    {ClassHero::Hunter, "Hunter"},
    {ClassHero::Warrior, "Warrior"},
    {ClassHero::Assassin, "Assassin"},
    {ClassHero::Mage, "Mage"},
    {ClassHero::Priest, "Priest"},
    {ClassHero::Knight, "Knight"},
    {ClassHero::Warlock, "Warlock"},
    {ClassHero::King, "King"},
}};

inline std::string_view ToString(ClassHero v) { return engine::EnumName(kClassHeroNames, v); }
/// The name shown to the player; data files, saves and analytics keep ToString's.
inline std::string DisplayName(ClassHero v) { return engine::EnumDisplayName(kClassHeroNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, ClassHero& out) { return engine::EnumParse(kClassHeroNames, text, out); }
