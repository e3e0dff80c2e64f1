#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

/// Fades its element's image in (Show) or out (Hide) after a delay, from its current opacity.
class UIFade : public engine::Behaviour {
public:
    float m_duration = 0.3f;
    float m_delay = 0.f;

    engine::TweenHandle Show() { return FadeTo(1.f); }
    engine::TweenHandle Hide() { return FadeTo(0.f); }
    engine::Image* image() const { return _image.Get(); }
    /// The image to fade; the object's own one when none is set.
    void SetImage(engine::Image* image) { _image = image; }

protected:
    void Awake() override;

private:
    engine::TweenHandle FadeTo(float alpha);
    engine::Ref<engine::Image> _image;
};
