/*
 * Plays scripted pointer and key actions by queuing raw events in Input, the same way in as for
 * real devices. The calls return at once; their effect shows as later samples apply the events,
 * and Input's ordering rules spread a tap or key stroke over two frames.
 */
#include "engine/input/ScriptInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

using Kind = Input::RawKind;

// The script acts as a finger, except when it hovers like a mouse.
static void Pointer(Kind kind, const Vector2& p, int afterFrames = 0, bool finger = true) {
    Input::RawEvent e;
    e.kind = kind;
    e.position = p;
    e.finger = finger;
    Input::Enqueue(e, afterFrames);
}

static void KeyEvent(Kind kind, const std::string& name) {
    Input::RawEvent e;
    e.kind = kind;
    e.key = name;
    Input::Enqueue(e);
}

void ScriptInput::Press(const Vector2& p) { Pointer(Kind::PointerDown, p); }
void ScriptInput::Move(const Vector2& p) { Pointer(Kind::PointerMove, p); }
void ScriptInput::Release(const Vector2& p) { Pointer(Kind::PointerUp, p); }
void ScriptInput::Hover(const Vector2& p) { Pointer(Kind::PointerMove, p, 0, false); }
// The position is a filler: Input does not read it for a cancel.
void ScriptInput::Cancel() { Pointer(Kind::PointerCancel, Vector2(0.f)); }

void ScriptInput::Tap(const Vector2& p) {
    Press(p);
    Release(p);  // waits one frame behind the press
}

// Each move has its own frame, as moves sharing one would merge. From x = 0 to 100 in 4 frames,
// the press is due at once, the moves to 25, 50, 75 and 100 after 1 to 4 frames, and the release
// after 5. At least one frame is used, which also keeps the division valid.
void ScriptInput::Drag(const Vector2& a, const Vector2& b, int frames) {
    frames = std::max(1, frames);
    Pointer(Kind::PointerDown, a);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Pointer(Kind::PointerMove, a + (b - a) * t, i);
    }
    Pointer(Kind::PointerUp, b, frames + 1);
}

void ScriptInput::Key(const std::string& name) {
    KeyDown(name);
    KeyUp(name);  // waits one frame behind the down
}
void ScriptInput::KeyDown(const std::string& name) { KeyEvent(Kind::KeyDown, name); }
void ScriptInput::KeyUp(const std::string& name) { KeyEvent(Kind::KeyUp, name); }

void ScriptInput::PressReference(const Vector2& r) { Press(Screen::FromReference(r)); }
void ScriptInput::MoveReference(const Vector2& r) { Move(Screen::FromReference(r)); }
void ScriptInput::ReleaseReference(const Vector2& r) { Release(Screen::FromReference(r)); }
void ScriptInput::TapReference(const Vector2& r) { Tap(Screen::FromReference(r)); }

}  // namespace engine
