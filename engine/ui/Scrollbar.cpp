/*
 * Turns pointer positions and SetValue calls into one stored value and lays the handle out from
 * it. Value changes pass through Set, which clamps, snaps, moves the handle and then notifies.
 * ValueAt inverts the formula in UpdateVisuals, so the two must change together.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    _size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25; a single step would divide by zero.
    if (_steps > 1) v = std::round(v * static_cast<float>(_steps - 1)) / static_cast<float>(_steps - 1);
    bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    // Listeners run last, so they see the new value and anchors.
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = _handle.Get();
    if (!h) return;
    // Value 0.25 with size 0.2 starts at 0.2, or at 0.6 when reversed.
    float start = _value * (1.f - _size);
    if (Reversed()) start = 1.f - start - _size;
    int axis = Vertical() ? 1 : 0;
    int other = 1 - axis;
    h->anchorMin[axis] = start;
    h->anchorMax[axis] = start + _size;
    h->anchorMin[other] = 0.f;
    h->anchorMax[other] = 1.f;
}

float Scrollbar::ValueAt(const Vector2& screen) const {
    RectTransform* h = _handle.Get();
    auto* area = h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
    if (!area) return _value;
    Rect r = area->WorldRect();
    int axis = Vertical() ? 1 : 0;
    float length = axis ? r.height : r.width;
    float travel = length * (1.f - _size);
    // A handle as long as its track has no travel to divide by, so the value stays.
    if (travel <= 0.f) return _value;
    // On a 200 pixel track with size 0.2, a pointer at 100 gives (100 - 20) / 160 = 0.5.
    float p = (axis ? screen.y - r.y : screen.x - r.x) - length * _size * 0.5f;
    float v = p / travel;
    return Mathf::Clamp01(Reversed() ? 1.f - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    RectTransform* h = _handle.Get();
    if (h && h->WorldRect().Contains(e.position)) {
        _grabOffset = h->WorldRect().center() - e.position;  // keep the grip where it was taken
    } else {
        _grabOffset = Vector2(0.f);
        Set(ValueAt(e.position), true);
    }
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    Set(ValueAt(e.position + _grabOffset), true);
}

}  // namespace engine
