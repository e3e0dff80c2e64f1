/*
 * Turns queued raw pointer and key events into per-frame state: what is held, and what went down
 * or up in this frame. Enqueue stamps each event with the sample it is due in. Sample polls the
 * feeds, clears the last frame's edges, puts due events through the gate and Apply, then tells the
 * observer. Events that Apply turns back stay queued in order, so a button's press and release
 * never share a frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

// The three button arrays have indices 0 to 2, so every button number must pass here before it is
// used as an index.
static bool ValidButton(int b) { return b >= 0 && b < 3; }

Touch Input::GetTouch(int index) {
    if (index == 0 && _touchActive) return _touch;
    Touch t;
    t.position = _pointer;
    return t;
}

Vector2 Input::pointerReference() { return Screen::ToReference(_pointer); }

bool Input::GetMouseButton(int b) { return ValidButton(b) && _buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && _buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && _buttonsUp[b]; }
bool Input::GetKey(const std::string& n) { return _keys.count(NormaliseKey(n)) > 0; }
bool Input::GetKeyDown(const std::string& n) { return _keysDown.count(NormaliseKey(n)) > 0; }
bool Input::GetKeyUp(const std::string& n) { return _keysUp.count(NormaliseKey(n)) > 0; }

std::string Input::NormaliseKey(const std::string& name) {
    std::string s = name;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Keys are normalised here, so Apply and Sample compare them as they are. With _sample at 6,
// afterFrames 2 gives due 8; 0 or less gives 6, so what a feed queues while Sample polls is
// applied in that same sample.
void Input::Enqueue(RawEvent e, int afterFrames) {
    if (e.kind == RawKind::KeyDown || e.kind == RawKind::KeyUp) e.key = NormaliseKey(e.key);
    _queue.push_back({std::move(e), _sample + std::max(0, afterFrames)});
}

int Input::AddFeed(std::function<void()> poll) {
    int id = _nextFeed++;
    _feeds.push_back({id, std::move(poll)});
    return id;
}

void Input::RemoveFeed(int id) {
    std::erase_if(_feeds, [&](const Feed& f) { return f.id == id; });
}

// Scales to the screen and flips y. With a 640 x 360 window on a 1280 x 720 screen, (160, 90)
// gives x = 320 and y = 720 - 180 = 540. A size of zero or less counts as 1 to avoid dividing by
// zero.
Vector2 Input::WindowToScreen(const Vector2& p, const Vector2& windowSize) {
    float w = windowSize.x > 0.f ? windowSize.x : 1.f;
    float h = windowSize.y > 0.f ? windowSize.y : 1.f;
    float sw = static_cast<float>(Screen::width());
    float sh = static_cast<float>(Screen::height());
    return {p.x * sw / w, sh - p.y * sh / h};
}

// The delta adds up over a frame: moves from x = 10 to 14 to 20 report 4 + 6 = 10.
void Input::MoveTouch(const Vector2& to, TouchPhase phase) {
    _touch.deltaPosition += to - _touch.position;
    _touch.position = to;
    _touch.phase = phase;
    _pointerChanged = true;
}

// True means the event is done with, even if it was ignored; false is returned before any state
// changes, so the same event can be tried again next frame.
bool Input::Apply(const RawEvent& e) {
    switch (e.kind) {
        case RawKind::PointerDown: {
            // Returning false here would keep the event queued for good and hold back all later
            // pointer events.
            if (!ValidButton(e.button)) return true;
            if (_buttons[e.button]) return true;  // already down: a duplicate
            if (_buttonsUp[e.button] || (e.button == 0 && _pointerChanged)) return false;
            _buttons[e.button] = true;
            _buttonsDown[e.button] = true;
            if (e.button == 0) {
                _touchActive = true;
                _touch.fingerId = 0;
                _touch.phase = TouchPhase::Began;
                _touch.deltaPosition = Vector2(0.f);
                _touch.position = e.position;
                _pointerChanged = true;
            }
            _pointer = e.position;
            _hovers = true;
            return true;
        }
        case RawKind::PointerMove: {
            if (_buttons[0]) {
                // A move right after the press shows in the next frame, so Began keeps its point.
                if (_touch.phase == TouchPhase::Began && _buttonsDown[0]) return false;
                if (e.position != _touch.position) MoveTouch(e.position, TouchPhase::Moved);
            }
            _pointer = e.position;
            _hovers = _buttons[0] || !e.finger;
            return true;
        }
        case RawKind::PointerUp: {
            if (!ValidButton(e.button)) return true;
            if (!_buttons[e.button]) return true;
            // A finger that moved in this frame lifts in the next, so Ended does not overwrite
            // Moved.
            if (_buttonsDown[e.button] || (e.button == 0 && _pointerChanged)) return false;
            _buttons[e.button] = false;
            _buttonsUp[e.button] = true;
            if (e.button == 0) MoveTouch(e.position, TouchPhase::Ended);
            _pointer = e.position;
            if (e.button == 0) _hovers = !e.finger;
            return true;
        }
        case RawKind::PointerCancel: {
            if (!_buttons[0]) return true;
            if (_pointerChanged) return false;
            _buttons[0] = false;
            _buttonsUp[0] = true;
            _touch.phase = TouchPhase::Canceled;
            _touch.deltaPosition = Vector2(0.f);
            _pointerChanged = true;
            if (e.finger) _hovers = false;
            return true;
        }
        case RawKind::KeyDown: {
            if (_keys.count(e.key)) return true;
            if (_keysUp.count(e.key)) return false;
            _keys.insert(e.key);
            _keysDown.insert(e.key);
            return true;
        }
        case RawKind::KeyUp: {
            if (!_keys.count(e.key)) return true;
            if (_keysDown.count(e.key)) return false;
            _keys.erase(e.key);
            _keysUp.insert(e.key);
            return true;
        }
    }
    return true;
}

void Input::Sample() {
    for (size_t i = 0; i < _feeds.size(); ++i) _feeds[i].poll();

    // Last frame's edges are over.
    for (int b = 0; b < 3; ++b) _buttonsDown[b] = _buttonsUp[b] = false;
    _keysDown.clear();
    _keysUp.clear();
    _pointerChanged = false;
    if (_touchActive) {
        if (_touch.phase == TouchPhase::Ended || _touch.phase == TouchPhase::Canceled) {
            _touchActive = false;
        } else {
            _touch.phase = TouchPhase::Stationary;
            _touch.deltaPosition = Vector2(0.f);
        }
    }

    // Apply due events in order. One that must wait holds back the later events of its own
    // channel (the pointer, or that key) so their order holds; other channels go on.
    std::vector<std::string> blocked;
    std::vector<Queued> kept;
    for (Queued& q : _queue) {
        bool pointer = q.e.kind != RawKind::KeyDown && q.e.kind != RawKind::KeyUp;
        // The control character keeps the pointer's channel apart from a key named "pointer".
        std::string channel = pointer ? std::string("\x01pointer") : q.e.key;
        bool held = std::find(blocked.begin(), blocked.end(), channel) != blocked.end();
        // A refused event is dropped without blocking its channel; one that passes but is turned
        // back by Apply is asked about again next sample. Neither the gate nor the observer may
        // call Enqueue, as this loop is walking _queue.
        if (!held && q.due <= _sample && _gate && !_gate(q.e)) continue;
        if (held || q.due > _sample || !Apply(q.e)) {
            // An event not yet due blocks its channel too: a release set for five frames ahead
            // holds back a press queued after it.
            if (!held) blocked.push_back(channel);
            kept.push_back(std::move(q));
        } else if (_observer) {
            _observer(q.e);
        }
    }
    _queue = std::move(kept);
    ++_sample;
}

void Input::OfferToGate() {
    for (size_t i = 0; i < _feeds.size(); ++i) _feeds[i].poll();
    if (!_gate) return;
    std::erase_if(_queue, [](const Queued& q) { return !_gate(q.e); });
}

void Input::Install() {
    if (_hook) return;
    _hook = World::AddHook(World::Stage::Input, [] { Sample(); });
}

void Input::Uninstall() {
    if (!_hook) return;
    World::RemoveHook(_hook);
    _hook = 0;
}

// The gate and the observer stay too, and _sample runs on.
void Input::Reset() {
    _touchActive = false;
    _touch = Touch{};
    _pointer = Vector2(0.f);
    _hovers = false;
    for (int b = 0; b < 3; ++b) _buttons[b] = _buttonsDown[b] = _buttonsUp[b] = false;
    _pointerChanged = false;
    _keys.clear();
    _keysDown.clear();
    _keysUp.clear();
    _queue.clear();
}

}  // namespace engine
