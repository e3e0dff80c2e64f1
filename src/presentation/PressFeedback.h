#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

/// What every button of the game does under a finger: it zooms while pressed (ButtonZoom) and
/// ticks when clicked (SoundClicked with the ButtonZoom sound).
class PressFeedback {
public:
    /// `zoomTarget` zooms instead of the button itself (a button whose own scale is animated).
    static void Attach(engine::Button* button, engine::Transform* zoomTarget = nullptr);
};
