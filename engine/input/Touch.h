#pragma once
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as seen in the current frame. Positions are screen pixels (lower-left origin).
struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};
    /// Movement since the previous frame.
    Vector2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Ended;
};

}  // namespace engine
