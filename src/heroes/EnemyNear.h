#pragma once
#include "heroes/CombatBehaviour.h"

/// A melee unit of the enemy wave.
class EnemyNear : public CombatBehaviour<Enemy, false> {};
