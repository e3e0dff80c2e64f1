#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

/// Spawns the floating damage number.
class EffectsManager {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr float kDuration = 0.5f;
    static constexpr float kScale = 0.11f;
    static constexpr float kUpHeightScale = 1.f;

    /// Creates the FxDamageText template at `position` and, when it carries a floating text,
    /// plays "-count" at position + offset. Returns the new object, or nullptr without a
    /// factory or template.
    static engine::GameObject* PlayDamageTextFx(const engine::Vector3& position, int count, const engine::Vector3& offset);
};
