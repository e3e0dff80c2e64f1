#pragma once
#include "engine/core/Component.h"

/// Marks the player's commander object; it has no behaviour of its own.
class PlayerMaster : public engine::Component {};
