#pragma once
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A value 0..1 shown by a handle sliding in its parent area (the handle's parent rectangle).
/// size is the handle's share of the area. Pressing the track moves the handle's centre to
/// the pointer; dragging moves it with the pointer. numberOfSteps above 1 snaps the value.
/// onValueChanged runs whenever the value changes, from the pointer or from SetValue.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v);
    /// Sets the value without running onValueChanged.
    void SetValueWithoutNotify(float v);
    float size() const { return _size; }
    void SetSize(float s);
    int numberOfSteps() const { return _steps; }
    void SetNumberOfSteps(int n) { _steps = n < 0 ? 0 : n; }
    Direction direction() const { return _direction; }
    void SetDirection(Direction d) { _direction = d; UpdateVisuals(); }
    RectTransform* handleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* h) { _handle = h; UpdateVisuals(); }

    /// The value a screen point on the track stands for (handle centred on it).
    float ValueAt(const Vector2& screen) const;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    bool Vertical() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
    bool Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    float _value = 0.f;
    float _size = 0.2f;
    int _steps = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _handle;
    Vector2 _grabOffset{0.f};  // pointer to handle centre at the press, in screen pixels
};

}  // namespace engine
