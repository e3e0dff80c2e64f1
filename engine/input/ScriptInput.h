#pragma once
#include <string>

#include "engine/math/Vector.h"

namespace engine {

/// The script feed: the console, the bots and the tests act as a finger or a keyboard through
/// it. Every call queues raw events into Input; they reach the game at the next Input stage,
/// through exactly the path SDL events take. Points are screen pixels (lower-left origin); the
/// Reference variants take points of the 1280 x 720 reference frame.
class ScriptInput {
public:
    static void Press(const Vector2& screen);
    static void Move(const Vector2& screen);
    static void Release(const Vector2& screen);
    /// The finger is lost (the system took it); the touch reads Canceled.
    static void Cancel();
    /// Press now and release in the following frame.
    static void Tap(const Vector2& screen);
    /// Press at a, then `frames` moves, one a frame, evenly to b, and a release at b.
    static void Drag(const Vector2& a, const Vector2& b, int frames = 10);
    /// Key down for one frame, up in the next.
    static void Key(const std::string& name);
    static void KeyDown(const std::string& name);
    static void KeyUp(const std::string& name);
    /// Pointer without a press (hover).
    static void Hover(const Vector2& screen);

    static void PressReference(const Vector2& ref);
    static void MoveReference(const Vector2& ref);
    static void ReleaseReference(const Vector2& ref);
    static void TapReference(const Vector2& ref);
};

}  // namespace engine
