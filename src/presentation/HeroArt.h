#pragma once
#include <string>

#include "presentation/ArtAnimation.h"

/// How one hero type looks and sounds with the art set: the unit that plays it, its portrait,
/// its animations (ranged only for heroes that shoot) and the sounds of its blows.
struct HeroArt {
    std::string unit;
    std::string portrait;
    std::string projectile;
    ArtAnimation idle, move, melee, ranged, hit, death;
    std::string attackSound, hitSound, deathSound;
};
