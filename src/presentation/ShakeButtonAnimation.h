#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

/// Draws attention to a button: a short wobble (to -15 degrees, five swings between -15 and
/// +15 while the scale pulses to 1.1 and back, then upright) first 1 s after start-up and then
/// every 6 s of game time. One shake takes 0.7 s.
class ShakeButtonAnimation : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.1f;
    static constexpr float kAngle = 15.f;
    static constexpr float kScaleFactor = 1.1f;
    static constexpr float kFirstShake = 1.f;
    static constexpr float kRepeat = 6.f;

    /// The object that shakes; its own object when empty.
    engine::Ref<engine::Transform> targetTransform;

    /// Restarts the shake from its beginning.
    void Shake();
    const engine::Sequence& sequence() const { return _sequence; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence _sequence;
    engine::Vector3 _startScale{1.f};
    float _nextShake = kFirstShake;
    bool _ready = false;
};
