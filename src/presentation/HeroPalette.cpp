/*
 * Maps species, sides and classes to fixed colours and letters, keeping no state of its own. The
 * one-argument Species asks SpeciesPalette which set is in effect and passes the answer to the
 * two-argument form, which picks the colour.
 */
#include "presentation/HeroPalette.h"

#include "presentation/SpeciesPalette.h"

engine::Color HeroPalette::Species(SpeciesHero s) { return Species(s, SpeciesPalette::ColorBlind()); }

engine::Color HeroPalette::Species(SpeciesHero s, bool colorBlind) {
    using engine::Color;
    // Decided before the switch, so the cases below hold the usual colours only.
    if (colorBlind) return SpeciesPalette::SafeColor(s);
    switch (s) {
        case SpeciesHero::Human: return Color::FromBytes(222, 184, 135);
        case SpeciesHero::Undead: return Color::FromBytes(150, 160, 150);
        case SpeciesHero::Nature: return Color::FromBytes(60, 170, 80);
        case SpeciesHero::Giant: return Color::FromBytes(160, 110, 70);
        case SpeciesHero::Elemental: return Color::FromBytes(70, 170, 230);
        case SpeciesHero::Darkness: return Color::FromBytes(90, 60, 140);
        case SpeciesHero::NightMare_Queen: return Color::FromBytes(200, 60, 160);
        case SpeciesHero::Demon: return Color::FromBytes(200, 50, 40);
        case SpeciesHero::Forgotten: return Color::FromBytes(120, 120, 170);
        // A species without a case of its own comes out neutral grey.
        default: return Color::FromBytes(180, 180, 180);
    }
}

engine::Color HeroPalette::Side(EntityType side) {
    // Any side other than Enemy gets the green.
    return side == EntityType::Enemy ? engine::Color::FromBytes(226, 86, 74) : engine::Color::FromBytes(98, 200, 118);
}

// The letters are distinct: K and W belong to Knight and Warrior, while King shows R and Warlock
// L.
const char* HeroPalette::ClassGlyph(ClassHero c) {
    switch (c) {
        case ClassHero::Guardian: return "G";
        case ClassHero::Hunter: return "H";
        case ClassHero::Warrior: return "W";
        case ClassHero::Assassin: return "A";
        case ClassHero::Mage: return "M";
        case ClassHero::Priest: return "P";
        case ClassHero::Knight: return "K";
        case ClassHero::Warlock: return "L";
        case ClassHero::King: return "R";
        default: return "";
    }
}
