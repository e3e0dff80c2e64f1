/*
 * Starting resets the value and sets a flag; while that flag is on, each update moves the value by
 * the frame's time, reports it and checks for the end.
 */
#include "match/TimeCounter.h"

#include "engine/core/Time.h"

void TimeCounter::StartCounter(float time) {
    StopCounter();
    totalTime = time;
    timeCounter = _isCountUp ? 0.f : time;
    isCounter = true;
}

void TimeCounter::StopCounter() {
    isCounter = false;
    if (OnUpdateCounter.Count() > 0) OnUpdateCounter.Raise(0.f);
}

void TimeCounter::Update() {
    if (!isCounter) return;
    timeCounter += _isCountUp ? engine::Time::deltaTime() : -engine::Time::deltaTime();
    OnUpdateCounter.Raise(timeCounter);
    bool done = _isCountUp ? timeCounter >= totalTime : timeCounter <= 0.f;
    // Without a completion handler the counter keeps running past its end.
    if (done && OnCounterCompleted.Count() > 0) {
        // Stopping comes first, so a completion handler that calls StartCounter for the next phase
        // is not cancelled afterwards.
        StopCounter();
        OnCounterCompleted.Raise();
    }
}
