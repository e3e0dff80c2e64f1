/*
 * Creates tweens by taking a record from the manager's pool and filling in its shape, end value
 * and accessors; the manager does the playing later. Value tweens go through Value, and transform
 * tweens through Shaped, which refuses a dead transform. The bulk operations at the end walk the
 * pool's records directly, so they also find tweens that are paused or nested.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::Shape;

namespace {
// End values of different types are packed into one Vector4, unused components zero, so a single
// interpolation serves all shapes.
Vector4 Pack(float v) { return {v, 0.f, 0.f, 0.f}; }
Vector4 Pack(Vector2 v) { return {v, 0.f, 0.f}; }
Vector4 Pack(Vector3 v) { return {v, 0.f}; }
Vector4 Pack(Color c) { return {c.r, c.g, c.b, c.a}; }

// A type that is none of the three tested falls through to Color.
template <class T> constexpr Shape ShapeOf() {
    if constexpr (std::is_same_v<T, float>) return Shape::Float;
    else if constexpr (std::is_same_v<T, Vector2>) return Shape::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return Shape::Vector3;
    else return Shape::Color;
}
}  // namespace

// The shape and the Access type both come from T and have to agree, because the manager picks the
// accessor by shape when it applies a value. The record can be used unchecked: NewTween has just
// made it alive.
template <class T>
TweenHandle Tween::Value(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    TweenHandle h = TweenManager::NewTween(ShapeOf<T>(), target, duration);
    auto* r = h.Record();
    r->to = Pack(end);
    r->access = detail::Access<T>{std::move(get), std::move(set)};
    return h;
}

TweenHandle Tween::To(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Value<float>(target, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return Value<Vector2>(target, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Value<Vector3>(target, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Value<Color>(target, std::move(get), std::move(set), end, duration);
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter is left empty, so Startup finds nothing to read and keeps the `from` written on
    // the next line.
    TweenHandle h = Value<float>(nullptr, nullptr, std::move(onValue), to, duration);
    h.Record()->from = Pack(from);
    return h;
}

// On a null or dead transform the result is an empty handle whose Record() is null. Callers that
// add more settings therefore test the record first.
TweenHandle Tween::Shaped(Shape shape, Transform* t, Vector3 end, float duration) {
    if (!t || !t->IsAlive()) {
        Log::Error("Tween: no live transform to animate");
        return {};
    }
    TweenHandle h = TweenManager::NewTween(shape, t, duration);
    auto* r = h.Record();
    r->transform = Ref<Transform>(t);
    r->to = Pack(end);
    return h;
}

TweenHandle Tween::DOMove(Transform* t, Vector3 end, float duration) { return Shaped(Shape::Move, t, end, duration); }
TweenHandle Tween::DOLocalMove(Transform* t, Vector3 end, float duration) {
    return Shaped(Shape::LocalMove, t, end, duration);
}

TweenHandle Tween::DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    TweenHandle h = Shaped(Shape::Jump, t, end, duration);
    if (auto* r = h.Record()) {
        r->jumpPower = jumpPower;
        // Fewer than one jump is raised to one, since the arcs divide the duration by this number.
        r->numJumps = numJumps < 1 ? 1 : numJumps;
    }
    return h;
}

TweenHandle Tween::DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end), duration); }
TweenHandle Tween::DOScale(Transform* t, Vector3 end, float duration) { return Shaped(Shape::Scale, t, end, duration); }

TweenHandle Tween::DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    TweenHandle h = Shaped(Shape::LocalRotate, t, endEuler, duration);
    if (auto* r = h.Record()) r->rotateMode = mode;
    return h;
}

TweenHandle Tween::DOAnchorPosX(RectTransform* t, float end, float duration) {
    return Shaped(Shape::AnchorX, t, Vector3(end, 0.f, 0.f), duration);
}
TweenHandle Tween::DOAnchorPosY(RectTransform* t, float end, float duration) {
    // The end goes into x for the Y axis too: Startup and Apply keep either anchor coordinate in
    // the x component.
    return Shaped(Shape::AnchorY, t, Vector3(end, 0.f, 0.f), duration);
}

TweenHandle Tween::DOPath(Transform* t, std::vector<Vector3> points, float duration, bool local) {
    // An empty list leaves a run made of the start point alone, so the transform is held where it
    // was when the tween began.
    TweenHandle h = Shaped(local ? Shape::LocalPath : Shape::Path, t, points.empty() ? Vector3(0.f) : points.back(), duration);
    if (auto* r = h.Record()) r->path.assign(points.begin(), points.end());
    return h;
}

Sequence Tween::NewSequence() { return TweenManager::NewSequence(); }

// Index 0 is what a default handle holds, so the walk starts at 1. _count is read again on each
// turn because an OnComplete callback can create tweens and enlarge the pool. With `complete`,
// each match is taken to its end before it dies.
int Tween::Kill(const TweenId& idOrTarget, bool complete) {
    int killed = 0;
    for (uint32_t i = 1; i < TweenManager::_count; ++i) {
        auto& r = TweenManager::At(i);
        if (!r.alive || !TweenManager::Matches(r, idOrTarget)) continue;
        TweenManager::KillRecord(r, complete);
        ++killed;
    }
    return killed;
}

int Tween::KillAll(bool complete) {
    int killed = 0;
    for (uint32_t i = 1; i < TweenManager::_count; ++i) {
        auto& r = TweenManager::At(i);
        // Nested tweens go with their sequence.
        if (!r.alive || r.nested) continue;
        TweenManager::KillRecord(r, complete);
        ++killed;
    }
    return killed;
}

// Tests for being alive, not for moving: a paused tween, or a finished one kept by
// SetAutoKill(false), still counts.
bool Tween::IsTweening(const TweenId& idOrTarget) {
    for (uint32_t i = 1; i < TweenManager::_count; ++i) {
        auto& r = TweenManager::At(i);
        if (r.alive && TweenManager::Matches(r, idOrTarget)) return true;
    }
    return false;
}

}  // namespace engine
