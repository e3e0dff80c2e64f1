#pragma once
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "heroes/SpeciesHero.h"

/// The species colours for players who tell colours apart poorly: the Okabe-Ito set, which stays
/// distinct under the common kinds of colour blindness, and a shape per species that every
/// species badge carries in either palette, so colour is never the only cue. The choice is a
/// stored setting.
class SpeciesPalette {
public:
    enum class Shape { Circle, Square, Triangle, Diamond, Hexagon, Star, Pentagon, Cross, Ring };

    static bool ColorBlind() { return _colorBlind; }
    /// Stores the choice and applies it from now on.
    static void SetColorBlind(bool on);
    /// Reads the stored choice (at the start of a scene).
    static void Load();
    static void Reset() { _colorBlind = false; ++_revision; }
    /// Changes whenever the palette does: what shows a species colour repaints when it differs.
    static int Revision() { return _revision; }
    /// Raised when the palette changes (what is shown repaints; what is hidden does on showing).
    static inline engine::Event<> onChanged;

    static engine::Color SafeColor(SpeciesHero s);
    static Shape ShapeOf(SpeciesHero s);

    static constexpr const char* kPrefKey = "ColorBlindPalette";

private:
    static inline bool _colorBlind = false;
    static inline int _revision = 0;
};
