/*
 * Drives one kept tween forward and backward to zoom the target while the pointer is down. Prepare
 * captures the target's present scale and builds the tween, so it must run before any pointer
 * event plays it; a change of target goes through it again.
 */
#include "presentation/ButtonZoom.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "presentation/SceneObjectHelper.h"

engine::Transform* ButtonZoom::Target() const {
    engine::Transform* t = _targetTransform.Get();
    return t ? t : transform();
}

void ButtonZoom::Awake() { Prepare(); }

void ButtonZoom::SetTargetTransform(engine::Transform* target) {
    // The old tween stops first, then the old target gets its own scale back; both must happen
    // before _targetTransform and _baseScale are overwritten.
    _tween.Kill();
    if (engine::Transform* old = Target()) old->SetLocalScale(_baseScale);
    _targetTransform = target;
    _isDown = false;
    Prepare();
}

void ButtonZoom::Prepare() {
    engine::Transform* target = Target();
    _baseScale = target->localScale();
    // Kept after completion so the same tween plays forward on press and back on release;
    // real time, so the pause menus' buttons still zoom.
    _tween = engine::Tween::DOScale(target, _baseScale * kSizeRatio, kDuration);
    _tween.SetAutoKill(false).SetUpdate(true).SetId(gameObject());
    _tween.Pause();
}

bool ButtonZoom::CanZoom() const {
    if (!_isEnable) return false;
    auto* button = GetComponent<engine::Button>();
    return !button || button->IsInteractable();
}

void ButtonZoom::OnPointerDown(engine::PointerEventData& e) {
    (void)e;
    if (!CanZoom()) return;
    _isDown = true;
    _tween.PlayForward();
}

void ButtonZoom::OnPointerUp(engine::PointerEventData& e) {
    (void)e;
    if (!CanZoom()) return;
    Release();
}

void ButtonZoom::Release() {
    _isDown = false;
    _tween.PlayBackwards();
}

void ButtonZoom::OnPointerExit(engine::PointerEventData& e) {
    (void)e;
    // _isDown stays set, so coming back with the pointer still down grows the target again.
    if (_isDown) _tween.PlayBackwards();
}

void ButtonZoom::OnPointerEnter(engine::PointerEventData& e) {
    (void)e;
    if (_isDown) _tween.PlayForward();
}

void ButtonZoom::SetIsEnable(bool enable) {
    _isEnable = enable;
    Release();
}

void ButtonZoom::OnDestroy() {
    _tween.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}
