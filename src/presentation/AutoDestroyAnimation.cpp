/*
 * Turns the length of an animation into a countdown in _delay and finishes the object when it runs
 * out.
 */
#include "presentation/AutoDestroyAnimation.h"

#include "engine/core/Time.h"
#include "heroes/UnitAnimator.h"
#include "presentation/FramePlayer.h"

void AutoDestroyAnimation::Start() {
    float length = -1.f;
    if (auto* animator = GetComponentInChildren<UnitAnimator>()) length = animator->CurrentStateLength();
    else if (auto* frames = GetComponentInChildren<FramePlayer>()) length = frames->Length();
    // A looping frame player never ends: it counts as no player at all.
    if (length < 0.f) {
        OnFinish();
        return;
    }
    // A _delay set to zero or more beforehand is kept; at zero Update does nothing.
    if (_delay < 0.f) _delay = length + engine::Time::kFixedStep;
}

void AutoDestroyAnimation::Update() {
    if (_delay <= 0.f) return;
    _delay -= engine::Time::deltaTime();
    if (_delay <= 0.f) OnFinish();
}
