#pragma once
#include "engine/math/Vector.h"

/// What the touch manager hands its listeners: the first finger's press, moves and release,
/// each as a point of the ground plane. A press or move answers whether the listener took it.
class ITouchEventListener {
public:
    virtual ~ITouchEventListener() = default;
    virtual bool OnTouchPressed(const engine::Vector3& position) = 0;
    virtual bool OnTouchMoved(const engine::Vector3& position) = 0;
    virtual void OnTouchReleased(const engine::Vector3& position) = 0;
};
