/*
 * Keeps a widget's hover and press flags and turns them into one tint on its target graphic.
 * Setters and pointer handlers store their flag first, then call ApplyTint, which works the colour
 * out afresh from the whole state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    // Without this, enabling the widget again before the release would show the pressed tint;
    // _inside stays, so the hover look returns at once.
    if (!v) _down = false;
    ApplyTint();
}

void Selectable::SetLooksUnavailable(bool v) {
    _looksUnavailable = v;
    ApplyTint();
}

void Selectable::SetDimmed(bool v) {
    _dimmed = v;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::Effective(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = _target.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    // The first match wins: a pressed, hovered widget that is dimmed still gets the disabled tint.
    if (!IsInteractable() || _looksUnavailable || _dimmed) g->SetTint(_tints.disabled);
    else if (_down) g->SetTint(_tints.pressed);
    else if (_inside) g->SetTint(_tints.highlighted);
    else g->SetTint(_tints.normal);
}

void Selectable::OnDisable() {
    _down = _inside = false;
    if (Graphic* g = targetGraphic()) g->SetTint(_tints.normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _down = true;
    ApplyTint();
}

// Clears the press even when not interactable, so it can't stick.
void Selectable::OnPointerUp(PointerEventData&) {
    _down = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _inside = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _inside = false;
    ApplyTint();
}

}  // namespace engine
