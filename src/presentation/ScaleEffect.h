#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

/// Pops its object in when it is created: from scale 0 up to _scale (out-back) over _timeShow,
/// held for _timeDelay; then (OnHide) the same played backwards: another _timeDelay still, and
/// the shrink back to 0.
class ScaleEffect : public engine::Behaviour {
public:
    engine::Vector3 _scale{1.2f, 1.2f, 1.2f};
    float _timeShow = 0.3f;
    float _timeDelay = 1.f;

    const engine::Sequence& sequence() const { return _sequence; }
    /// Plays the sequence backwards (its completion calls it).
    void OnHide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence _sequence;
};
