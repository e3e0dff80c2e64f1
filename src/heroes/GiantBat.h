#pragma once
#include "engine/core/Component.h"

/// Marks a giant bat's model; it has no behaviour of its own.
class GiantBat : public engine::Component {};
