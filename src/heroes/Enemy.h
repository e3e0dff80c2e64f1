#pragma once
#include "heroes/Entity.h"

/// A unit of the enemy's side.
class Enemy : public Entity {
public:
    ::EntityType EntityType() const override { return ::EntityType::Enemy; }
};
