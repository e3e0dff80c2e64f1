#pragma once
#include "engine/core/Component.h"

/// A marker component with no data of its own; kept for the layout that places it.
class ClassData : public engine::Component {};
