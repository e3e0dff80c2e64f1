/*
 * Tweens an image's opacity after a delay, using the object's own image unless one was set before
 * Awake.
 */
#include "presentation/UIFade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetTweens.h"

void UIFade::Awake() {
    if (!_image) _image = GetComponent<engine::Image>();
}

engine::TweenHandle UIFade::FadeTo(float alpha) {
    engine::TweenHandle t = engine::WidgetTweens::DOFade(_image.Get(), alpha, m_duration);
    t.SetDelay(m_delay);
    return t;
}
