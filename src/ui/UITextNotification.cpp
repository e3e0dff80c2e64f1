#include "ui/UITextNotification.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/SceneObjectHelper.h"

namespace {

engine::RectTransform* AsRect(engine::Transform* t) { return t ? t->gameObject()->rectTransform() : nullptr; }

// Keeps [lo, hi] of a span inside [min, max]; a span wider than the room is centred on it.
float ClampSpan(float pos, float lo, float hi, float min, float max) {
    if (hi - lo > max - min) return pos + (min + max) * 0.5f - (lo + hi) * 0.5f;
    if (lo < min) return pos + (min - lo);
    if (hi > max) return pos - (hi - max);
    return pos;
}

}  // namespace

void UITextNotification::Awake() {
    _myRect = gameObject()->rectTransform();
    _layer = AsRect(transform()->parent());
    _text = GetComponentInChildren<engine::Text>(true);
    // A message over a button must not take the press meant for it.
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // Nothing shows until the first message: an empty plate would sit in the middle of the screen.
    gameObject()->SetActive(false);
}

void UITextNotification::OnDestroy() { SceneObjectHelper::KillTweens(gameObject()); }

engine::RectTransform* UITextNotification::Layer(engine::Transform* at) const {
    if (engine::RectTransform* layer = _layer.Get()) return layer;
    if (!at) return nullptr;
    // The canvas that draws what was tapped: the topmost object may hold several canvases and
    // draw nothing itself (the match's interface does).
    if (engine::Canvas* canvas = at->gameObject()->GetComponentInParent<engine::Canvas>()) return canvas->gameObject()->rectTransform();
    return AsRect(at->root());
}

void UITextNotification::Show(const std::string& text, engine::Transform* at, const engine::Vector3& offset) {
    if (_text) _text->SetText(text);
    engine::RectTransform* rect = _myRect.Get();
    if (!rect) return;
    SceneObjectHelper::KillTweens(gameObject());
    gameObject()->SetActive(true);
    engine::RectTransform* layer = Layer(at);
    if (layer && transform()->parent() != layer) transform()->SetParent(layer, false);
    // Drawn after everything else on its layer: over the cell or button it belongs to and their neighbours.
    transform()->SetAsLastSibling();
    rect->SetLocalScale(engine::Vector3(1.f));
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->anchoredPosition = {0.f, 0.f};

    // Work in the layer's units, measured from the point the message sits at with no offset.
    engine::Vector2 pos(offset.x, offset.y);
    if (layer) {
        const engine::Vector2 scale = layer->WorldScale();
        const engine::Vector2 origin = rect->WorldPivot();
        auto toLayer = [&](engine::Vector2 world) { return (world - origin) / scale; };
        engine::RectTransform* atRect = AsRect(at);
        // From the centre of what was tapped, wherever its pivot is (a shop card's is at its top).
        if (atRect && scale.x != 0.f && scale.y != 0.f) pos += toLayer(atRect->WorldRect().center());
        if (scale.x != 0.f && scale.y != 0.f) {
            const engine::Vector2 a = toLayer({0.f, 0.f});
            const engine::Vector2 b = toLayer({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
            const engine::Vector2 lo = glm::min(a, b) + engine::Vector2(kEdgeMargin);
            const engine::Vector2 hi = glm::max(a, b) - engine::Vector2(kEdgeMargin);
            const engine::Vector2 size = rect->sizeDelta;
            const engine::Vector2 below = size * rect->pivot;
            const engine::Vector2 above = size - below;
            pos.x = ClampSpan(pos.x, pos.x - below.x, pos.x + above.x, lo.x, hi.x);
            // The whole rise has to stay on screen, not only where it starts.
            const float rise = _amountAddY;
            pos.y = ClampSpan(pos.y, pos.y - below.y + std::min(0.f, rise), pos.y + above.y + std::max(0.f, rise), lo.y, hi.y);
        }
    }
    rect->SetAnchoredPosition3D({pos.x, pos.y, offset.z});
    engine::Ref<UITextNotification> self = this;
    engine::Tween::DOAnchorPosY(rect, pos.y + _amountAddY, _duration).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

bool UITextNotification::IsShowing() const { return gameObject()->activeInHierarchy(); }

std::string UITextNotification::ShownText() const { return IsShowing() && _text ? _text->text() : std::string(); }
