#pragma once
#include "engine/core/Behaviour.h"
#include "services/SoundID.h"

/// Plays a chosen sound when its object is clicked. The interface's click dispatch calls OnClick.
class SoundClicked : public engine::Behaviour {
public:
    SoundID idSound = SoundID::None;
    void OnClick();
};
