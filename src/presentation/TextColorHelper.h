#pragma once
#include <array>
#include <string>

#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"
#include "presentation/ColorType.h"

/// Rich-text colour tags and the trait colours by count (white below the first threshold,
/// yellow inside the first band, fuchsia above it).
class TextColorHelper {
public:
    /// "#rrggbbaa", lower case, indexed by ColorType.
    static const std::array<std::string, static_cast<size_t>(ColorType::Count)>& HexColor();

    /// "<color=#rrggbbaa>str</color>". A type outside the table leaves the text untagged.
    static std::string ToColor(const std::string& str, ColorType type);
    /// Trait colour without a trait: white below 2, yellow for 2 and 3, fuchsia from 4.
    static std::string ToColorByNumber(const std::string& str, int count);
    static std::string SetColorClass(const std::string& str, int count, ClassHero type);
    static std::string SetColorSpecies(const std::string& str, int count, SpeciesHero type);
    /// Whether count reaches the trait's first threshold.
    static bool CheckClassActive(int count, ClassHero type);
    static bool CheckSpecsActive(int count, SpeciesHero type);

    /// The colour index of a count for a trait whose first band is [first, top].
    static ColorType TraitColor(int count, int first, int top);
    static ColorType ClassColor(int count, ClassHero type);
    static ColorType SpeciesColor(int count, SpeciesHero type);
};
