#pragma once
#include <functional>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

/// Stateless helpers the whole game calls: creating objects from templates with a fixed placement
/// rule, the delayed call, cancelling an object's tweens, clearing children, transform edits and
/// 2D collider bounds. A copy's components wake only once it stands at its final place.
/// A missing template, object or collider is refused with a log line (nullptr / zero results).
class SceneObjectHelper {
public:
    /// Under `parent`, keeping its world rotation and scale, at local position (0, 0, 0).
    static engine::GameObject* Create(const engine::Prefab& prefab, engine::Transform* parent);
    /// Under `parent`, keeping its world transform, at world position `position`.
    static engine::GameObject* Create(const engine::Prefab& prefab, engine::Transform* parent, const engine::Vector3& position);
    /// At the root, at world position `position`.
    static engine::GameObject* Create(const engine::Prefab& prefab, const engine::Vector3& position);
    /// Under `parent`, keeping its world transform, then local position `position` and no local rotation.
    static engine::GameObject* CreateLocal(const engine::Prefab& prefab, engine::Transform* parent, const engine::Vector3& position);
    /// Under `parent`, with the template's own local scale, anchored position (with z) and both
    /// rectangle offsets, so an interface piece keeps its layout whatever the parent.
    static engine::GameObject* CreateUI(const engine::Prefab& prefab, engine::Transform* parent);

    /// The game's delayed call. A delay that is not above 0 (NaN included) calls `callback` at
    /// once and returns an empty handle. Otherwise `callback` runs once `delay` seconds of scaled
    /// game time have passed (standing still while the game is paused); the tween is tagged with
    /// `go`, so KillTweens(go) or the death of `go` drops it.
    static engine::TweenHandle DelayCall(engine::GameObject* go, float delay, std::function<void()> callback);
    /// Stops, without completing, every tween whose id or target is `go` or one of its components.
    static void KillTweens(engine::GameObject* go);

    /// Destroys every child except the first, from the last down.
    static void ClearChild(engine::Transform* parent);
    /// Destroys every child.
    static void RemoveObjChild(engine::Transform* parent);

    static void SetAngleX(engine::Transform* t, float degrees);
    static void SetAngleY(engine::Transform* t, float degrees);
    static void SetAngleZ(engine::Transform* t, float degrees);
    /// Local Euler angles (degrees, 0, 0).
    static void SetAngleOnlyX(engine::Transform* t, float degrees);
    static void SetScale(engine::Transform* t, float s);
    /// x and y to `s`, z kept.
    static void SetScaleXY(engine::Transform* t, float s);
    /// x to `s` clamped to 0..1000 (NaN gives 0), y and z kept: bar fills.
    static void SetScaleX(engine::Transform* t, float s);
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    /// Faces left: local scale x made negative (its size kept).
    static void LeftDir(engine::Transform* t);
    /// Faces right: local scale x made positive.
    static void RightDir(engine::Transform* t);

    // Corners of the collider's world bounds.
    static engine::Vector2 TopRight(const engine::BoxCollider2D* col);
    static engine::Vector2 TopLeft(const engine::BoxCollider2D* col);
    static engine::Vector2 BottomRight(const engine::BoxCollider2D* col);
    static engine::Vector2 BottomLeft(const engine::BoxCollider2D* col);
    // Corners pushed outward by `padding`, at z = 0.
    static engine::Vector3 TopLeftPoint(const engine::BoxCollider2D* col, const engine::Vector2& padding);
    static engine::Vector3 TopRightPoint(const engine::BoxCollider2D* col, const engine::Vector2& padding);
    static engine::Vector3 BottomLeftPoint(const engine::BoxCollider2D* col, const engine::Vector2& padding);
    static engine::Vector3 BottomRightPoint(const engine::BoxCollider2D* col, const engine::Vector2& padding);
    static float GetLeft(const engine::BoxCollider2D* col, float padding);
    static float GetRight(const engine::BoxCollider2D* col, float padding);
    /// The box of the bounds' size around the collider's offset: min = (left, bottom), max = (right, top).
    static engine::Bounds2D GetLocalAABB(const engine::BoxCollider2D* col);

private:
    enum class Placement { LocalZero, World, Root, Local, UI };
    static engine::GameObject* Spawn(const engine::Prefab& prefab, engine::Transform* parent, Placement placement,
                                     const engine::Vector3& position);
    static engine::Bounds2D BoundsOf(const engine::BoxCollider2D* col);
    static bool Check(const engine::Transform* t, const char* op);
};
