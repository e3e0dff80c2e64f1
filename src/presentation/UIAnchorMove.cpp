/*
 * Moves one axis of an element's anchored position, either at once or by a delayed tween; both
 * depend on the rect cached in Awake.
 */
#include "presentation/UIAnchorMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void UIAnchorMove::Awake() { _rect = gameObject()->rectTransform(); }

void UIAnchorMove::PlaceHidden() {
    if (engine::RectTransform* rect = _rect.Get()) (_axis == Axis::X ? rect->anchoredPosition.x : rect->anchoredPosition.y) = HiddenValue();
}

engine::TweenHandle UIAnchorMove::MoveTo(float value) {
    engine::RectTransform* rect = _rect.Get();
    // Without a rect the caller gets a default handle and no tween starts.
    if (!rect) return {};
    engine::TweenHandle t = _axis == Axis::X ? engine::Tween::DOAnchorPosX(rect, value, m_duration)
                                             : engine::Tween::DOAnchorPosY(rect, value, m_duration);
    t.SetDelay(m_delay);
    return t;
}
