/*
 * Keeps the palette switch in step with the stored preference and maps each species to a colour
 * and a shape. SetColorBlind and Load both advance the revision and raise onChanged only when the
 * value really flips. Neither lookup reads the switch, so a caller of SafeColor has to check
 * ColorBlind() itself.
 */
#include "presentation/SpeciesPalette.h"

#include "frontend/GamePrefs.h"

void SpeciesPalette::SetColorBlind(bool on) {
    const bool changed = on != _colorBlind;
    _colorBlind = on;
    GamePrefs::SetBool(kPrefKey, on);
    if (changed) {
        // Advanced before the event, so a listener that compares revisions already sees the new
        // one.
        ++_revision;
        onChanged.Raise();
    }
}

void SpeciesPalette::Load() {
    const bool on = GamePrefs::GetBool(kPrefKey, false);
    // Loading the same choice again at a scene start causes no repaint.
    if (on == _colorBlind) return;
    _colorBlind = on;
    ++_revision;
    onChanged.Raise();
}

engine::Color SpeciesPalette::SafeColor(SpeciesHero s) {
    using engine::Color;
    switch (s) {
        case SpeciesHero::Human: return Color::FromBytes(230, 159, 0);      // orange
        case SpeciesHero::Undead: return Color::FromBytes(187, 187, 187);   // light grey
        case SpeciesHero::Nature: return Color::FromBytes(0, 158, 115);     // bluish green
        case SpeciesHero::Giant: return Color::FromBytes(213, 94, 0);       // vermillion
        case SpeciesHero::Elemental: return Color::FromBytes(86, 180, 233); // sky blue
        case SpeciesHero::Darkness: return Color::FromBytes(0, 114, 178);   // blue
        case SpeciesHero::NightMare_Queen: return Color::FromBytes(204, 121, 167);  // reddish purple
        case SpeciesHero::Demon: return Color::FromBytes(240, 228, 66);     // yellow
        case SpeciesHero::Forgotten: return Color::FromBytes(70, 70, 70);   // near black
        default: return Color::FromBytes(255, 255, 255);
    }
}

SpeciesPalette::Shape SpeciesPalette::ShapeOf(SpeciesHero s) {
    switch (s) {
        case SpeciesHero::Human: return Shape::Circle;
        case SpeciesHero::Undead: return Shape::Square;
        case SpeciesHero::Nature: return Shape::Triangle;
        case SpeciesHero::Giant: return Shape::Diamond;
        case SpeciesHero::Elemental: return Shape::Hexagon;
        case SpeciesHero::Darkness: return Shape::Star;
        case SpeciesHero::NightMare_Queen: return Shape::Pentagon;
        case SpeciesHero::Demon: return Shape::Cross;
        // Forgotten has its own colour above but no case here, so it takes the ring, as does any
        // unlisted value.
        default: return Shape::Ring;
    }
}
