/*
 * Passes a click on to SoundManager unless this component is inactive or its button refuses
 * presses.
 */
#include "services/SoundClicked.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"

void SoundClicked::OnClick() { SoundManager::PlaySound(idSound); }

void SoundClicked::OnPointerClick(engine::PointerEventData& e) {
    (void)e;
    if (!isActiveAndEnabled()) return;
    const auto* button = GetComponent<engine::Button>();
    // An object without a button still plays.
    if (button && !button->IsInteractable()) return;
    OnClick();
}
