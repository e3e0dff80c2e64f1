#pragma once
#include "heroes/ClassHero.h"
#include "engine/math/Color.h"
#include "heroes/EntityType.h"
#include "heroes/SpeciesHero.h"

/// The game's calm palette: species body colours (the same as the hero tokens), side colours
/// of the bars, and the interface's neutral tones. One place, so icons, bars and tokens agree.
class HeroPalette {
public:
    /// In the palette in effect (see SpeciesPalette).
    static engine::Color Species(SpeciesHero s);
    /// In the colour-blind set or the usual one, whichever is in effect.
    static engine::Color Species(SpeciesHero s, bool colorBlind);
    /// Hit-point fill and frame accent of a side: green for the player, red for the enemy.
    static engine::Color Side(EntityType side);
    /// The letter a class shows on tokens and badges.
    static const char* ClassGlyph(ClassHero c);
    static constexpr engine::Color Mana() { return engine::Color(0.33f, 0.58f, 0.95f, 1.f); }
    /// Dark slate of badges and panels, the lighter one of their rims, and the ink on them.
    static constexpr engine::Color Slate() { return engine::Color(0.17f, 0.19f, 0.24f, 1.f); }
    static constexpr engine::Color SlateLight() { return engine::Color(0.32f, 0.35f, 0.42f, 1.f); }
    static constexpr engine::Color Ink() { return engine::Color(0.96f, 0.95f, 0.91f, 1.f); }
    static constexpr engine::Color Gold() { return engine::Color(1.f, 0.82f, 0.26f, 1.f); }
    /// The screen behind everything.
    static constexpr engine::Color Backdrop() { return engine::Color(0.149f, 0.173f, 0.22f, 1.f); }
};
