#pragma once
#include <SDL2/SDL_events.h>

namespace engine {

/// Turns SDL events into Input's raw events: the mouse (and SDL's mouse events synthesised from
/// touches) is the first finger, key names are SDL's key names. Window coordinates are mapped
/// to screen pixels through the window's current size.
class SdlInput {
public:
    /// Feeds one event; returns true when Input took it. Window resize and quit events are
    /// left to the display.
    static bool Handle(const SDL_Event& e, int windowWidth, int windowHeight);
};

}  // namespace engine
