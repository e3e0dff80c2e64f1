#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// A phase timer on scaled game time. Counts up from 0 to the total, or down from the total to 0.
/// Several may sit on one object.
class TimeCounter : public engine::Behaviour {
public:
    /// Run once when the time is up. Without entries the counter runs on past its end.
    engine::Event<> OnCounterCompleted;
    /// Run every frame with the current value, and with 0 when the counter stops.
    engine::Event<float> OnUpdateCounter;

    bool IsCountUp() const { return _isCountUp; }
    void SetIsCountUp(bool up) { _isCountUp = up; }

    void StartCounter(float time);
    void StopCounter();
    float GetCurrentTime() const { return timeCounter; }
    bool IsCounting() const { return isCounter; }

    float timeCounter = 0.f;
    bool isCounter = false;
    float totalTime = 0.f;

protected:
    void Update() override;

private:
    bool _isCountUp = false;
};
