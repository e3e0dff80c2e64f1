/*
 * Runs the scene's description bubble: a request sets its text, places it beside an icon and plays
 * a scale tween forwards, and closing plays the same tween backwards. The showing flag picks the
 * direction, so a second request while the bubble is up closes it.
 */
#include "ui/TooltipPopupUI.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

void TooltipPopupUI::Awake() {
    _instance = this;
    transform()->SetLocalScale(engine::Vector3(0.f));
    // The same tween serves for the object's whole life, so it must survive its own completion and
    // wait paused until the first request.
    _fxShow = engine::Tween::DOScale(transform(), 1.f, kShowTime).SetAutoKill(false).SetUpdate(true);
    _fxShow.Pause();
}

void TooltipPopupUI::OnDestroy() {
    _fxShow.Kill();
    if (_instance.Get() == this) _instance.Reset();
}

void TooltipPopupUI::Update() {
    // The first finger is the pointer, so a touch going down reads as the button going down.
    if (_isShowing && engine::Input::GetMouseButtonDown(0))
        OnHide();
}

void TooltipPopupUI::Construt(engine::RectTransform* target, const std::string& info) {
    if (_textInfo) _textInfo->SetText(info);
    OnShow(target);
}

void TooltipPopupUI::OnShow(engine::RectTransform* target) {
    if (_isShowing) {
        _isShowing = false;
        _fxShow.PlayBackwards();
        return;
    }
    engine::RectTransform* self = gameObject()->rectTransform();
    auto* parent = self ? dynamic_cast<engine::RectTransform*>(transform()->parent()) : nullptr;
    if (self && parent && target) {
        // Beside the icon: its pivot in the parent's own units, then the offset.
        engine::Vector2 scale = parent->WorldScale();
        engine::Vector2 d = target->WorldPivot() - parent->WorldPivot();
        engine::Vector2 local(scale.x != 0.f ? d.x / scale.x : 0.f, scale.y != 0.f ? d.y / scale.y : 0.f);
        // Anchors on the parent's pivot make anchoredPosition count from the same point as local.
        // The default offset then adds 0.5 * 100 = 50 pixels to the right.
        self->SetAnchors(parent->pivot, parent->pivot);
        self->anchoredPosition = local + engine::Vector2(_offset.x, _offset.y) * kUnitPixels;
    }
    _isShowing = true;
    _fxShow.PlayForward();
}

void TooltipPopupUI::OnHide() {
    if (!_isShowing) return;
    _isShowing = false;
    _fxShow.PlayBackwards();
}
