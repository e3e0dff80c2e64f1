#pragma once
#include "heroes/CombatBehaviour.h"

/// A ranged unit of the enemy wave.
class EnemyArcher : public CombatBehaviour<Enemy, true> {};
