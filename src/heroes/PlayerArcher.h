#pragma once
#include "heroes/CombatBehaviour.h"

/// A ranged hero of the player.
class PlayerArcher : public CombatBehaviour<Player, true> {
public:
    /// Leaves its tweens running: a projectile already in flight still lands.
    void Destroy() override {}
};
