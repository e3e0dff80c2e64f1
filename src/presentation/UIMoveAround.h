#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

/// Moves its object for ever along the straight segments through the local positions of
/// `points`, at constant speed, `duration` seconds a lap, starting again from the first point.
class UIMoveAround : public engine::Behaviour {
public:
    static constexpr int kSamplesPerSegment = 10;

    std::vector<engine::Ref<engine::Transform>> points;
    float duration = 5.f;

    /// Puts the object on the first point and starts the path again.
    void Move();
    const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }
    const engine::TweenHandle& tween() const { return _tween; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Vector3> _pathPoints;
    engine::TweenHandle _tween;
};
