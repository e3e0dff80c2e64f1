#include "frontend/MenuNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void MenuNotice::Show(const std::string& text, engine::Transform* parent, const engine::Vector3& anchoredPos3D) {
    if (_text) _text->SetText(text);
    engine::RectTransform* rect = gameObject()->rectTransform();
    engine::Tween::Kill(rect);
    gameObject()->SetActive(true);
    if (parent) transform()->SetParent(parent, false);
    transform()->SetAsLastSibling();  // over the element it speaks about
    if (!rect) return;
    rect->SetAnchoredPosition3D(anchoredPos3D);
    rect->SetLocalScale(engine::Vector3(1.f));
    engine::GameObject* go = gameObject();
    // Real time: the menus never pause, but the message must not freeze if something does.
    engine::Tween::DOAnchorPosY(rect, anchoredPos3D.y + _amountAddY, _duration).SetUpdate(true).OnComplete([go] {
        go->SetActive(false);
    });
}

std::string MenuNotice::Shown() const {
    return gameObject()->activeInHierarchy() && _text ? _text->text() : std::string();
}

void MenuNotice::OnDestroy() { engine::Tween::Kill(gameObject()); }
