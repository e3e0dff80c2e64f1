#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "heroes/ClassHero.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"

/// How the match screen draws traits and heroes without art: a species is a colour and a shape, a class a
/// glyph; icons are painted once and kept in the sprite atlas. Also the count colours of the
/// trait icons (white below the first threshold, yellow inside the band, fuchsia above it).
class TraitLook {
public:
    static engine::Color SpeciesColor(SpeciesHero s);
    static engine::Color ClassColor(ClassHero c);
    static const char* ClassGlyph(ClassHero c);
    /// A dark round badge carrying the species' shape in its colour (large and mini share it).
    static engine::SpritePtr SpeciesIcon(SpeciesHero s);
    /// A rounded square badge in the class colour.
    static engine::SpritePtr ClassIcon(ClassHero c);

    /// The first threshold: 3 for Darkness, 2 for every other species.
    static bool CheckSpecsActive(int count, SpeciesHero s);
    /// The first threshold: 3 for Warrior, Priest and Warlock, 2 for every other class.
    static bool CheckClassActive(int count, ClassHero c);
    /// The count in the colour of its band.
    static std::string SetColorSpecies(const std::string& text, int count, SpeciesHero s);
    static std::string SetColorClass(const std::string& text, int count, ClassHero c);

private:
    static std::string Band(const std::string& text, int count, int first, int top);
};
