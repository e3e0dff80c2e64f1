#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "services/SoundID.h"

/// Plays a chosen sound when its object is clicked: the event system hands it the same click as
/// the object's button, and a button that cannot be pressed makes no sound.
class SoundClicked : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    SoundID idSound = SoundID::None;
    void OnClick();
    void OnPointerClick(engine::PointerEventData& e) override;
};
