#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

/// Shared body of the two anchored slides: after a delay, move one axis of the element's
/// anchored position to its shown or hidden value. A slide starts from wherever the element
/// is; nothing stops an earlier one.
class UIAnchorMove : public engine::Behaviour {
public:
    enum class Axis { X, Y };

    float m_duration = 0.3f;
    float m_delay = 0.f;

    engine::TweenHandle Show() { return MoveTo(ShownValue()); }
    engine::TweenHandle Hide() { return MoveTo(HiddenValue()); }
    engine::RectTransform* Rect() const { return _rect.Get(); }
    /// Puts the element at its hidden place at once (where a screen starts before Show()).
    void PlaceHidden();

protected:
    explicit UIAnchorMove(Axis axis) : _axis(axis) {}
    void Awake() override;
    virtual float ShownValue() const = 0;
    virtual float HiddenValue() const = 0;

private:
    engine::TweenHandle MoveTo(float value);
    Axis _axis;
    engine::Ref<engine::RectTransform> _rect;
};
