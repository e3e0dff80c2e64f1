/*
 * Runs a popup's life from one reversible sequence. InitPopup builds and plays it; reaching the
 * end calls OnPopupShow, and playing it back to the start calls OnPopupClosed, which destroys the
 * object.
 */
#include "ui/Popup.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/GroupFade.h"
#include "ui/PopupTransition.h"

void Popup::OnDestroy() {
    _transitionSequence.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}

void Popup::InitPopup() {
    if (transform()->childCount() == 0) {
        engine::Log::Warn("TODO: Popup:{} need a root object as child", gameObject()->Name());
        return;
    }
    _transitionSequence.Kill();
    _transitionSequence = engine::Tween::NewSequence();
    engine::Ref<Popup> self = this;
    // Without switching auto-kill off, the finished sequence would be gone when
    // OnClickPopupBackground needs to reverse it.
    _transitionSequence.SetAutoKill(false).SetUpdate(true).SetTarget(gameObject());
    _transitionSequence.OnComplete([self] {
        if (self) self->OnPopupShow();
    });
    _transitionSequence.OnRewind([self] {
        if (self) self->OnPopupClosed();
    });
    InitTransitionTween();
    _transitionSequence.Play();
}

void Popup::InitTransitionTween() {
    // The panel must be fetched before FadeBackground runs, because that inserts "BG" as the first
    // sibling and moves the panel to index 1.
    _transitionSequence.Append(ScalePopup(transform()->GetChild(0)));
    _transitionSequence.Join(FadeBackground(transform(), _backgroundAlpha, nullptr));
}

engine::TweenHandle Popup::ScalePopup(engine::Transform* panel) {
    // The full scale is read before shrinking, as it is the tween's target: a panel at 1 drops to
    // 0.5 and returns to 1.
    engine::Vector3 scale = panel->localScale();
    panel->SetLocalScale(scale * PopupTransition::StartScaleFactor);
    return engine::Tween::DOScale(panel, scale, PopupTransition::ScaleDuration).SetEase(engine::Ease::OutBack);
}

engine::TweenHandle Popup::FadeBackground(engine::Transform* parent, float alpha, std::function<void()>) {
    // Closing goes through the popup's own button, so the callback is not tied to the background.
    engine::GameObject* bg = engine::GameObject::CreateUI("BG", parent);
    engine::RectTransform* rect = bg->rectTransform();
    rect->StretchFull();
    bg->transform()->SetAsFirstSibling();
    auto* image = bg->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteAtlas::Get("pixel"));
    image->SetColor(engine::Color(0.f, 0.f, 0.f, 0.f));
    // Catches taps on the dimmed area so they do not reach what lies behind the popup.
    image->SetRaycastTarget(true);
    return GroupFade::To(image, alpha, PopupTransition::FadeDuration);
}

void Popup::OnClickPopupBackground() { _transitionSequence.PlayBackwards(); }

void Popup::OnPopupShow() {
    if (OnShow) OnShow();
}

void Popup::OnPopupClosed() {
    // Listeners are told before the destroy request, while the popup is still intact.
    if (OnClosed) OnClosed();
    engine::Object::Destroy(gameObject());
}
