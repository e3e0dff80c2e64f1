/*
 * Reuses one object for its messages: Show ends the running tween, rewrites the text, places the
 * object and starts a rise whose completion deactivates it.
 */
#include "ui/UITextNotification.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

void UITextNotification::Awake() {
    _myRect = gameObject()->rectTransform();
    _text = GetComponentInChildren<engine::Text>(true);
}

void UITextNotification::OnDestroy() { SceneObjectHelper::KillTweens(gameObject()); }

void UITextNotification::Show(const std::string& text, engine::Transform* parent, const engine::Vector3& anchoredPos3D) {
    if (_text) _text->SetText(text);
    engine::RectTransform* rect = _myRect.Get();
    if (!rect) return;
    // Must come before the new rise: an earlier message's tween would go on moving the rect and
    // hide the new message on completing.
    SceneObjectHelper::KillTweens(gameObject());
    gameObject()->SetActive(true);
    if (parent) transform()->SetParent(parent, false);
    rect->SetAnchoredPosition3D(anchoredPos3D);
    rect->SetLocalScale(engine::Vector3(1.f));
    engine::Ref<UITextNotification> self = this;
    // With the defaults, a message placed at y = 100 rises to 130 in one second.
    engine::Tween::DOAnchorPosY(rect, anchoredPos3D.y + _amountAddY, _duration).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

bool UITextNotification::IsShowing() const { return gameObject()->activeInHierarchy(); }

std::string UITextNotification::ShownText() const { return IsShowing() && _text ? _text->text() : std::string(); }
