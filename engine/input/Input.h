#pragma once
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

/// Touches, pointer buttons and keys as of the current frame. The state is sampled once per
/// frame in the frame loop's Input stage from the queued raw events of every feed (SDL events,
/// the script feed). Only the first finger is tracked; the mouse's left button is that finger.
///
/// Each frame shows every change: when the queue holds a press and its release (or a key's down
/// and up), the later event waits for the next frame, so a quick tap still reads Began in one
/// frame and Ended in the next. A waiting event holds back only later events of its own kind
/// (the pointer, or the same key). Key names are case-insensitive ("W", "Space", "Escape", "1").
class Input {
public:
    // --- queries -------------------------------------------------------------------
    /// 1 while the first finger is down, and in the frame it ends; else 0.
    static int touchCount() { return _touchActive ? 1 : 0; }
    /// The first finger (index 0). Other indices, or no touch, give an Ended touch at the
    /// pointer position.
    static Touch GetTouch(int index);
    /// Pointer position in screen pixels, z = 0. Kept after a release.
    static Vector3 mousePosition() { return {_pointer.x, _pointer.y, 0.f}; }
    /// Whether the pointer is over the screen at all: a mouse once it has moved or pressed, a
    /// finger only while it touches. A lifted finger hovers nothing.
    static bool pointerHovers() { return _hovers; }
    /// The same in the 1280 x 720 reference frame.
    static Vector2 pointerReference();
    /// Button 0 is the first finger / left button, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool anyKeyDown() { return !_keysDown.empty(); }

    // --- feeds -----------------------------------------------------------------------
    enum class RawKind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };
    struct RawEvent {
        RawKind kind = RawKind::PointerMove;
        Vector2 position{0.f};  // screen pixels (pointer events)
        int button = 0;         // pointer events
        std::string key;        // key events
        bool replayed = false;  // fed by a replay being played back, not by the player
        bool finger = false;    // pointer events: a touch, not a mouse
    };
    /// Queues a raw event; it is applied at the Input stage of the frame that comes
    /// `afterFrames` samples from now (0: the next one).
    static void Enqueue(RawEvent e, int afterFrames = 0);
    /// A function polled at the start of every sample (an SDL event pump). Returns an id.
    static int AddFeed(std::function<void()> poll);
    static void RemoveFeed(int id);
    /// Told of every raw event as it is applied, in order (a recorder of the player's input).
    /// One observer; an empty function removes it.
    static void SetObserver(std::function<void(const RawEvent&)> observer) { _observer = std::move(observer); }
    /// Asked about every due event before it is applied; an event it answers false to is
    /// dropped (a replay keeps the watching player's hands off the match). Empty: all pass.
    static void SetGate(std::function<bool(const RawEvent&)> gate) { _gate = std::move(gate); }
    /// Polls the feeds and hands every queued event to the gate now, due or not, dropping those
    /// it refuses; for frames that run no logic step (a paused replay still takes its clicks).
    static void OfferToGate();
    /// Queued events not yet applied.
    static size_t PendingCount() { return _queue.size(); }

    /// A window point (top-left origin, window units) in screen pixels, for a window of the
    /// given size showing the whole screen.
    static Vector2 WindowToScreen(const Vector2& windowPoint, const Vector2& windowSize);
    /// Lower-case key name, the form keys are stored in.
    static std::string NormaliseKey(const std::string& name);

    // --- frame loop ------------------------------------------------------------------
    /// Applies the feeds' events for this frame. Runs in the Input stage once Install()ed.
    static void Sample();
    /// Plugs Sample into the frame loop's Input stage (once).
    static void Install();
    static void Uninstall();
    /// Clears every state and the queue (the feeds and the stage hook stay).
    static void Reset();

private:
    struct Queued {
        RawEvent e;
        long due;
    };
    /// Applies e; false when it must wait for the next frame.
    static bool Apply(const RawEvent& e);
    /// The finger goes to `to` in `phase`, adding the way to this frame's delta.
    static void MoveTouch(const Vector2& to, TouchPhase phase);

    static inline bool _touchActive = false;
    static inline Touch _touch;
    static inline Vector2 _pointer{0.f};
    static inline bool _hovers = false;
    static inline bool _buttons[3] = {false, false, false};
    static inline bool _buttonsDown[3] = {false, false, false};
    static inline bool _buttonsUp[3] = {false, false, false};
    static inline bool _pointerChanged = false;
    static inline std::unordered_set<std::string> _keys, _keysDown, _keysUp;
    static inline std::vector<Queued> _queue;
    static inline long _sample = 0;
    struct Feed {
        int id;
        std::function<void()> poll;
    };
    static inline std::vector<Feed> _feeds;
    static inline int _nextFeed = 1;
    static inline int _hook = 0;
    static inline std::function<void(const RawEvent&)> _observer;
    static inline std::function<bool(const RawEvent&)> _gate;
};

}  // namespace engine
