#pragma once
#include <string>

#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"

namespace engine {
class Image;
}

/// Texts and icons the offer cards and the sell popup share.
class ShopText {
public:
    /// The species name with every "_" as a line break ("NightMare\nQueen").
    static std::string SpeciesLines(SpeciesHero species);
    /// The sprite factory's icons; without one, discs in the species colour and tiles by class.
    static void SetSpeciesIcon(engine::Image* image, SpeciesHero species);
    static void SetClassIcon(engine::Image* image, ClassHero heroClass);
};
