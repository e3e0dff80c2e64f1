#pragma once
#include "engine/math/Vector.h"

/// Where the player's crystal stands: the crystal writes it when it starts up, enemies that
/// survive a round fly to it.
class MainGameHelper {
public:
    static inline engine::Vector3 MainCrystallPos{0.f, 0.f, 0.f};
};
