#include "engine/core/Time.h"

namespace engine {

void Time::SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }

void Time::Step() {
    _unscaledDeltaTime = kFixedStep;
    _deltaTime = kFixedStep * _timeScale;
    // Sums in double so that long runs do not drift from frame count / 60.
    _timeAcc += static_cast<double>(kFixedStep) * _timeScale;
    _unscaledAcc += static_cast<double>(kFixedStep);
    _time = static_cast<float>(_timeAcc);
    _unscaledTime = static_cast<float>(_unscaledAcc);
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0.f;
    _timeAcc = _unscaledAcc = 0.0;
    _time = _unscaledTime = 0.f;
    _timeScale = 1.f;
    _frameCount = 0;
    _targetFrameRate = 60;
}

}  // namespace engine
