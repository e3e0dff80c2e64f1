/*
 * Hands each pointer event to the Selectable base first and then, only while the button is
 * interactable, to its own listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::ClickRecord Button::_lastClick;

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) onPointerDown.Invoke(e);
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (IsInteractable()) onPointerUp.Invoke(e);
}

void Button::OnPointerEnter(PointerEventData& e) {
    Selectable::OnPointerEnter(e);
    if (IsInteractable()) onPointerEnter.Invoke(e);
}

void Button::OnPointerExit(PointerEventData& e) {
    Selectable::OnPointerExit(e);
    if (IsInteractable()) onPointerExit.Invoke(e);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Stored before the listeners run, as one may remove this button; the growing serial tells
    // apart two clicks on it.
    _lastClick = {_lastClick.serial + 1, GetHandle()};
    onClick.Invoke();
}

}  // namespace engine
