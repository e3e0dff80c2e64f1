/*
 * Translates one SDL event at a time into a raw input event for the game's input queue. Handle
 * fills a single record according to the event's type, and whatever is queued leaves through the
 * one Enqueue call at the end. The early returns queue nothing, even the one that answers true.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL_keyboard.h>

#include "engine/input/Input.h"

namespace engine {

static int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

bool SdlInput::Handle(const SDL_Event& e, int w, int h) {
    Vector2 size(static_cast<float>(w), static_cast<float>(h));
    Input::RawEvent r;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            r.button = ButtonIndex(e.button.button);
            // Buttons other than left, right and middle map to -1 and are reported as not taken.
            if (r.button < 0) return false;
            r.kind = e.type == SDL_MOUSEBUTTONDOWN ? Input::RawKind::PointerDown : Input::RawKind::PointerUp;
            r.position = Input::WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, size);
            // SDL gives this id to mouse events it synthesises from touches, which tells a finger
            // from a real mouse.
            r.finger = e.button.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_MOUSEMOTION:
            r.kind = Input::RawKind::PointerMove;
            r.position = Input::WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, size);
            r.finger = e.motion.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat of a held key counts as taken but queues nothing, so one hold gives one
            // KeyDown.
            if (e.key.repeat) return true;
            r.kind = e.type == SDL_KEYDOWN ? Input::RawKind::KeyDown : Input::RawKind::KeyUp;
            r.key = SDL_GetKeyName(e.key.keysym.sym);
            if (r.key.empty()) return false;
            break;
        case SDL_WINDOWEVENT:
            // Losing the window mid-drag must not leave a finger stuck down.
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            r.kind = Input::RawKind::PointerCancel;
            break;
        default:
            return false;
    }
    Input::Enqueue(r);
    return true;
}

}  // namespace engine
