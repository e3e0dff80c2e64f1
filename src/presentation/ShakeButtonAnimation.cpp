/*
 * Builds one paused sequence at start and replays it whenever the countdown in Update runs out.
 * The _ready flag keeps that countdown idle until the sequence exists and again after destruction.
 */
#include "presentation/ShakeButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

void ShakeButtonAnimation::Start() {
    if (!targetTransform) targetTransform = transform();
    engine::Transform* target = targetTransform.Get();
    // Taken once, before any pulse, so the peak is measured from the resting scale and does not
    // grow with each shake.
    _startScale = target->localScale();
    target->SetLocalEulerAngles(engine::Vector3(0.f));

    engine::TweenHandle swing = engine::Tween::Float(0.f, 1.f, kDuration, [target](float p) {
        engine::Vector3 e = target->localEulerAngles();
        target->SetLocalEulerAngles({e.x, e.y, engine::Mathf::LerpUnclamped(-kAngle, kAngle, p)});
    });
    // An odd loop count ends the yoyo at +15 degrees, having started at the -15 the first rotation
    // reaches.
    swing.SetTarget(target).SetLoops(5, engine::LoopType::Yoyo);

    _sequence = engine::Tween::NewSequence();
    _sequence.Append(engine::Tween::DOLocalRotate(target, {0.f, 0.f, -kAngle}, kDuration));
    _sequence.Append(swing);
    // The pulse runs alongside the swings: up and back once.
    _sequence.Join(engine::Tween::DOScale(target, _startScale * kScaleFactor, 0.25f).SetLoops(2, engine::LoopType::Yoyo));
    _sequence.Append(engine::Tween::DOLocalRotate(target, engine::Vector3(0.f), kDuration));
    // Restart needs the sequence to outlast its own completion.
    _sequence.SetAutoKill(false);
    _sequence.SetTarget(gameObject());
    _sequence.Pause();
    _nextShake = kFirstShake;
    _ready = true;
}

void ShakeButtonAnimation::Update() {
    if (!_ready) return;
    _nextShake -= engine::Time::deltaTime();
    if (_nextShake > 0.f) return;
    // Adding instead of assigning carries the overshoot: -0.02 becomes 5.98, so the rhythm does
    // not drift.
    _nextShake += kRepeat;
    Shake();
}

void ShakeButtonAnimation::Shake() { _sequence.Restart(); }

void ShakeButtonAnimation::OnDestroy() {
    _ready = false;
    _sequence.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}
