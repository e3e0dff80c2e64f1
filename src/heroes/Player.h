#pragma once
#include "heroes/Entity.h"

/// A unit of the player's side.
class Player : public Entity {
public:
    ::EntityType EntityType() const override { return ::EntityType::Player; }
};
