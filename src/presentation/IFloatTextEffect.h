#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

/// What the floating combat number offers to the effects that carry it. The floating text
/// component implements it; EffectsManager plays it when the damage-text template has one.
class IFloatTextEffect {
public:
    using Faded = std::function<void(engine::GameObject*)>;
    virtual ~IFloatTextEffect() = default;
    /// "-" and the number, rising from spawnPos with a small random offset.
    virtual void PlayText(const engine::Vector3& spawnPos, int number, int sortOrder, Faded onFaded, float duration,
                          float scale, float upHeightScale) = 0;
};
