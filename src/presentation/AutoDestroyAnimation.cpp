/*
 * Start settles the delay from the animator's current state, and Update counts it down and calls
 * OnFinish on reaching zero.
 */
#include "presentation/AutoDestroyAnimation.h"

#include "engine/core/Time.h"
#include "heroes/UnitAnimator.h"

void AutoDestroyAnimation::Start() {
    auto* animator = GetComponentInChildren<UnitAnimator>();
    if (!animator) {
        OnFinish();
        return;
    }
    if (_delay < 0.f) _delay = animator->CurrentStateLength() + engine::Time::kFixedStep;
}

void AutoDestroyAnimation::Update() {
    if (_delay <= 0.f) return;
    _delay -= engine::Time::deltaTime();
    if (_delay <= 0.f) OnFinish();
}
