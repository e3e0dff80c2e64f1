#pragma once
#include "engine/math/Vector.h"

class Hero;

/// The player's hero shown under a screen point: on a board cell or a bench slot, found the way
/// a touch finds it (a ray through the match camera onto the board plane).
class HeroPicker {
public:
    static Hero* PlayerHeroAt(const engine::Vector2& screen);
};
