#pragma once
#include "heroes/CombatBehaviour.h"

/// A melee hero of the player.
class PlayerNear : public CombatBehaviour<Player, false> {};
