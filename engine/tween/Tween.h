#pragma once
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

/// Makes tweens. Every tween starts playing at the next tween update, on scaled time, with the
/// default ease, auto-killed on completion; its start value is read when it first plays (after
/// its delay), so it runs from wherever the value is then. A tween with a target is killed,
/// without callbacks, once the target is destroyed; tweens tagged with an object id likewise.
class Tween {
public:
    // Generic value tweens: other modules build their widget shapes (fade, colour, fill) on these.
    // `target` may be null for a pure value tween.
    static TweenHandle To(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenHandle To(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    static TweenHandle To(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static TweenHandle To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
        return To(nullptr, std::move(get), std::move(set), end, duration);
    }
    static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
        return To(nullptr, std::move(get), std::move(set), end, duration);
    }
    static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
        return To(nullptr, std::move(get), std::move(set), end, duration);
    }
    static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
        return To(nullptr, std::move(get), std::move(set), end, duration);
    }
    /// A number running from `from` to `to`, handed to `onValue` at every update.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Transform shapes; the transform is the target.
    static TweenHandle DOMove(Transform* t, Vector3 end, float duration);
    static TweenHandle DOLocalMove(Transform* t, Vector3 end, float duration);
    /// World-space jump: the motion towards `end` follows the ease; on top of it the height makes
    /// `numJumps` arcs over equal shares of the time, each peaking `jumpPower` above the straight
    /// line at its middle and coming back to it (a negative power dips).
    static TweenHandle DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
    static TweenHandle DOScale(Transform* t, float end, float duration);
    static TweenHandle DOScale(Transform* t, Vector3 end, float duration);
    /// Local Euler angles in degrees.
    static TweenHandle DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle DOAnchorPosX(RectTransform* t, float end, float duration);
    static TweenHandle DOAnchorPosY(RectTransform* t, float end, float duration);
    /// From the current position through `points` along straight segments, at constant speed
    /// (before easing). World positions, or local ones with `local`.
    static TweenHandle DOPath(Transform* t, std::vector<Vector3> points, float duration, bool local = false);

    static Sequence NewSequence();

    /// Kills every tween (nested ones included) whose id equals `idOrTarget`, or, for an object,
    /// whose target is that object or a component of it. Returns how many were killed.
    static int Kill(const TweenId& idOrTarget, bool complete = false);
    static int KillAll(bool complete = false);
    /// Whether some active tween matches as for Kill.
    static bool IsTweening(const TweenId& idOrTarget);

private:
    template <class T>
    static TweenHandle Value(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration);
    static TweenHandle Shaped(detail::Shape shape, Transform* t, Vector3 end, float duration);
};

}  // namespace engine
