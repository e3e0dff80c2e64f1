#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Button;
class Graphic;

/// One interface element under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
};

/// Routes the pointer to the interface. Each frame (UIEvents stage, once installed) it casts the
/// pointer against every raycast target of every root canvas, topmost first, and sends enter,
/// exit, down, up, click and drag events to the handlers above the hits (see PointerEvents.h).
/// A press goes to the nearest pointer-down (else click) handler above the top hit; the release
/// clicks when the click handler above the release's top hit is that same object and no drag
/// took the pointer. A drag starts once the pointer moves dragThreshold pixels from the press.
class EventSystem {
public:
    /// Every hit at a screen point, topmost first: later canvases (by sorting order) and later
    /// siblings are on top. Hidden, clipped and non-blocking (canvas group) graphics are skipped.
    /// Topmost first. The overlay's graphics are left out unless `withOverlay`.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screen, bool withOverlay = false);
    /// Controls laid over the game that its pointer passes through (a replay's bar, worked by
    /// the replay itself): the frame's casts and "over the interface" ignore them; the
    /// console's PressButton still finds them. One root; none clears it.
    static void SetOverlay(GameObject* root) { _overlay = root; }
    /// Whether `go` is the overlay or lies under it.
    static bool InOverlay(const GameObject* go);
    /// True when the pointer's current position is over at least one interface element: the
    /// answer of this frame's pass (so a popup opened later in the frame counts from the next
    /// one), or a fresh cast when the pass has not run this frame or the pointer moved since.
    static bool IsPointerOverGameObject();

    /// Result of pressing a button by console name.
    struct PressResult {
        bool ok = false;
        std::string message;  // the reason when not ok
        explicit operator bool() const { return ok; }
    };
    /// Checks that the button named consoleName exists, shows, is interactable and is the
    /// topmost element at its centre, then queues a finger press there for the next frame and
    /// the release for the frame after (the script feed), so the click travels the same path a
    /// finger's does and lands after two frames.
    static PressResult PressButton(const std::string& consoleName);
    /// The checks of PressButton alone: whether a finger could press the button now. On success
    /// `button` (when given) receives it.
    static PressResult CanPress(const std::string& consoleName, Button** button = nullptr);
    /// PressButton, then the two frames the press and release take, then a check that the button
    /// really clicked. A click lost on the way (the button moved, went away or was covered while
    /// the finger was down) fails and says which.
    static PressResult ClickButton(const std::string& consoleName);
    /// The active button with that console name, or nullptr.
    static Button* FindButton(const std::string& consoleName);

    /// Drag threshold in screen pixels (10 reference pixels scaled to the screen).
    static float dragThreshold();
    /// The pointer state handlers see.
    static const PointerEventData& pointer() { return _data; }

    /// Runs one frame of pointer processing from Input.
    static void Process();
    /// Plugs Process into the frame loop's UIEvents stage (once).
    static void Install();
    static void Uninstall();
    /// Forgets the press, drag and hover state.
    static void Reset();

private:
    static void UpdateHover(GameObject* top);
    static inline Ref<GameObject> _overlay;
    static PointerEventData _data;
    static inline std::vector<Ref<GameObject>> _hovered;
    static inline int _hook = 0;
    static constexpr int kIdleRefreshFrames = 30;
    static inline int _idlePassFrame = -1000;
    static inline int _processedFrame = -1;
    static inline Vector2 _processedAt{0.f};
    static inline bool _overInterface = false;
};

}  // namespace engine
