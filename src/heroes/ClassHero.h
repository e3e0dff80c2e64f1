#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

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
inline constexpr std::array<std::pair<ClassHero, std::string_view>, 10> kClassHeroNames{{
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

inline std::string_view ToString(ClassHero v) {
    for (auto& [value, text] : kClassHeroNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, ClassHero& out) {
    for (auto& [value, name] : kClassHeroNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
