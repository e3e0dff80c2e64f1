/*
 * Builds one sequence on waking and plays it both ways, forward to show and backward to hide.
 */
#include "presentation/ScaleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

void ScaleEffect::Awake() {
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3(0.f));
    _sequence = engine::Tween::NewSequence();
    _sequence.Append(engine::Tween::DOScale(t, _scale, _timeShow).SetEase(engine::Ease::OutBack));
    _sequence.AppendInterval(_timeDelay);
    // The finished sequence has to survive, since OnHide plays this same one backwards.
    _sequence.SetAutoKill(false);
    _sequence.SetTarget(gameObject());
    _sequence.OnComplete([this] { OnHide(); });
}

void ScaleEffect::OnHide() { _sequence.PlayBackwards(); }

void ScaleEffect::OnDestroy() {
    // The completion callback captures this, so the sequence must not outlive the component.
    _sequence.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}
