/*
 * Passes pointer events to the base class first and then, while interactable, to the button's own
 * callbacks, and keeps the shared button list and last click.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {

Button::ClickRecord Button::_lastClick;

Button::Button() {
    // Screens are built again and again in a session: drop the destroyed ones now and then.
    if (_all.size() >= 2 * _prunedSize) {
        PruneAll();
        // The first pruning comes at 64 entries; if 40 survive, the next waits for 80.
        _prunedSize = std::max<size_t>(_all.size(), 32);
    }
    _all.emplace_back(this);
}

void Button::PruneAll() {
    std::erase_if(_all, [](const Ref<Button>& b) { return !b; });
}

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
    // Stored before the handlers run, as one may destroy this button; the serial tells repeated
    // clicks on one button apart.
    _lastClick = {_lastClick.serial + 1, GetHandle()};
    onClick.Invoke();
}

}  // namespace engine
