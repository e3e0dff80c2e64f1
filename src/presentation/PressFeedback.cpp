/*
 * Equips a button with its zoom and click sound, adding each component only when absent, so
 * attaching twice does not stack them.
 */
#include "presentation/PressFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "presentation/ButtonZoom.h"
#include "services/SoundClicked.h"

void PressFeedback::Attach(engine::Button* button, engine::Transform* zoomTarget) {
    if (!button) return;
    engine::GameObject* go = button->gameObject();
    auto* zoom = go->GetComponent<ButtonZoom>();
    if (!zoom) zoom = go->AddComponent<ButtonZoom>();
    // A null zoomTarget leaves the zoom's current target alone, including one set by an earlier
    // call.
    if (zoomTarget) zoom->SetTargetTransform(zoomTarget);
    auto* sound = go->GetComponent<SoundClicked>();
    if (!sound) sound = go->AddComponent<SoundClicked>();
    sound->idSound = SoundID::ButtonZoom;
}
