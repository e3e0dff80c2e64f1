/*
 * Creates objects from templates, delays calls through tweens and edits transforms, keeping no
 * state between calls. The public creation methods differ only in the placement they hand to
 * Spawn, which copies, parents and positions inside one world build. Transform and child helpers
 * go through Check and collider queries through BoundsOf, so a null or destroyed argument is
 * logged and never used. DelayCall and KillTweens work together through the object that serves as
 * the tween's id.
 */
#include "presentation/SceneObjectHelper.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"

using engine::Bounds2D;
using engine::BoxCollider2D;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// --- creating objects ---------------------------------------------------------------------

GameObject* SceneObjectHelper::Spawn(const engine::Prefab& prefab, Transform* parent, Placement placement,
                                     const Vector3& position) {
    // Refusing before BeginBuild means this early return leaves no build open.
    if (!prefab) {
        engine::Log::Error("SceneObjectHelper: empty template '{}'", prefab.name);
        return nullptr;
    }
    // One build around the whole placement, so the copy's components wake where they will live.
    engine::World::BeginBuild();
    GameObject* go = GameObject::Instantiate(prefab);
    if (go) {
        Transform* t = go->transform();
        // The template's own layout, read before parenting changes it.
        auto* rect = go->rectTransform();
        // Parenting that keeps the world transform recomputes the local values: under a parent
        // scaled by 2, a template of scale 1 ends up with local scale 0.5. The UI case writes
        // these saved values back to undo that.
        const Vector3 scale = t->localScale();
        const Vector3 anchored = rect ? rect->anchoredPosition3D() : Vector3(0.f);
        const Vector2 offsetMin = rect ? rect->offsetMin() : Vector2(0.f);
        const Vector2 offsetMax = rect ? rect->offsetMax() : Vector2(0.f);
        // Root skips parenting altogether, so the null parent it is given never reaches SetParent.
        if (placement != Placement::Root) t->SetParent(parent, true);
        switch (placement) {
            case Placement::LocalZero: t->SetLocalPosition(Vector3(0.f)); break;
            case Placement::World:
            case Placement::Root: t->SetPosition(position); break;
            case Placement::Local:
                t->SetLocalPosition(position);
                // This is the identity rotation, w first. Without it the copy would keep the local
                // rotation that parenting computed to cancel the parent's. The local scale is not
                // reset here.
                t->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
                break;
            case Placement::UI:
                t->SetLocalScale(scale);
                // A copy without a RectTransform still gets its scale back and is still returned;
                // only the layout step is replaced by a warning.
                if (rect) {
                    rect->SetAnchoredPosition3D(anchored);
                    rect->SetOffsetMin(offsetMin);
                    rect->SetOffsetMax(offsetMax);
                } else {
                    engine::Log::Warn("SceneObjectHelper::CreateUI: template '{}' has no RectTransform", prefab.name);
                }
                break;
        }
    }
    // Reached even when Instantiate returns null, so BeginBuild is matched on this path too.
    engine::World::EndBuild();
    return go;
}

GameObject* SceneObjectHelper::Create(const engine::Prefab& prefab, Transform* parent) {
    return Spawn(prefab, parent, Placement::LocalZero, Vector3(0.f));
}
GameObject* SceneObjectHelper::Create(const engine::Prefab& prefab, Transform* parent, const Vector3& position) {
    return Spawn(prefab, parent, Placement::World, position);
}
GameObject* SceneObjectHelper::Create(const engine::Prefab& prefab, const Vector3& position) {
    return Spawn(prefab, nullptr, Placement::Root, position);
}
GameObject* SceneObjectHelper::CreateLocal(const engine::Prefab& prefab, Transform* parent, const Vector3& position) {
    return Spawn(prefab, parent, Placement::Local, position);
}
GameObject* SceneObjectHelper::CreateUI(const engine::Prefab& prefab, Transform* parent) {
    return Spawn(prefab, parent, Placement::UI, Vector3(0.f));
}

// --- delayed calls and tweens -------------------------------------------------------------------

engine::TweenHandle SceneObjectHelper::DelayCall(GameObject* go, float delay, std::function<void()> callback) {
    // The test is negated because comparisons with NaN are false: written as delay <= 0, it would
    // let NaN through to the tween. On this path the callback runs before the method returns, so
    // the caller's state must be ready for it.
    if (!(delay > 0.f)) {
        if (callback) callback();
        return {};
    }
    // A dummy value on the scaled clock; only its completion matters.
    engine::TweenHandle t = engine::Tween::Float(0.f, delay, delay, nullptr);
    // The id is what KillTweens matches; a tween killed that way does not complete, so its
    // callback is dropped with it. For a delay of 2 the value runs from 0 to 2 in 2 seconds, with
    // no setter to receive it.
    t.SetEase(engine::Ease::Linear).SetId(go).OnComplete(std::move(callback));
    return t;
}

void SceneObjectHelper::KillTweens(GameObject* go) {
    // Null is ignored without a log line, unlike in the transform helpers.
    if (go) engine::Tween::Kill(go);
}

// --- children -----------------------------------------------------------------------------------

static std::vector<GameObject*> LiveChildren(const Transform* parent) {
    // Children destroyed earlier this frame are still listed until the frame ends.
    std::vector<GameObject*> out;
    // Collecting the children first gives the callers fixed indices while they destroy, whatever
    // happens to the parent's own list.
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* c = parent->GetChild(i);
        if (c->IsAlive()) out.push_back(c->gameObject());
    }
    return out;
}

void SceneObjectHelper::ClearChild(Transform* parent) {
    if (!Check(parent, "ClearChild")) return;
    std::vector<GameObject*> children = LiveChildren(parent);
    // The test sees i before the decrement and the body sees it after: with three live children
    // the body gets 2, then 1, and index 0 is kept. With one child or none it never runs, so the
    // wrapped unsigned counter is never used as an index. The child kept is the first live one,
    // not one already destroyed this frame.
    for (size_t i = children.size(); i-- > 1;) engine::Object::Destroy(children[i]);
}

void SceneObjectHelper::RemoveObjChild(Transform* parent) {
    if (!Check(parent, "RemoveObjChild")) return;
    std::vector<GameObject*> children = LiveChildren(parent);
    // Comparing with 0 lets index 0 through as well: two children go as 1, then 0.
    for (size_t i = children.size(); i-- > 0;) engine::Object::Destroy(children[i]);
}

// --- transforms ---------------------------------------------------------------------------------

bool SceneObjectHelper::Check(const Transform* t, const char* op) {
    // Null has to be ruled out first, because IsAlive is called through the pointer.
    if (t && t->IsAlive()) return true;
    engine::Log::Error("SceneObjectHelper::{}: no live transform", op);
    return false;
}

static void EditEuler(Transform* t, int axis, float degrees) {
    // Reads all three angles and replaces one, so the other two are written back as they were
    // read. The axis is 0, 1 or 2 for x, y or z, and the callers have already run Check.
    Vector3 e = t->localEulerAngles();
    e[axis] = degrees;
    t->SetLocalEulerAngles(e);
}

void SceneObjectHelper::SetAngleX(Transform* t, float a) {
    if (Check(t, "SetAngleX")) EditEuler(t, 0, a);
}
void SceneObjectHelper::SetAngleY(Transform* t, float a) {
    if (Check(t, "SetAngleY")) EditEuler(t, 1, a);
}
void SceneObjectHelper::SetAngleZ(Transform* t, float a) {
    if (Check(t, "SetAngleZ")) EditEuler(t, 2, a);
}
void SceneObjectHelper::SetAngleOnlyX(Transform* t, float a) {
    // Nothing is read first, because y and z become 0 here, where SetAngleX keeps them.
    if (Check(t, "SetAngleOnlyX")) t->SetLocalEulerAngles(Vector3(a, 0.f, 0.f));
}

void SceneObjectHelper::SetScale(Transform* t, float s) {
    if (Check(t, "SetScale")) t->SetLocalScale(Vector3(s));
}
void SceneObjectHelper::SetScaleXY(Transform* t, float s) {
    if (Check(t, "SetScaleXY")) t->SetLocalScale(Vector3(s, s, t->localScale().z));
}
void SceneObjectHelper::SetScaleX(Transform* t, float s) {
    if (!Check(t, "SetScaleX")) return;
    Vector3 scale = t->localScale();
    // NaN is caught before the clamp, since it fails ordinary comparisons and could come out
    // unchanged. A ratio of 1.3 stays 1.3, as the cap is 1000 and not 1, while -0.2 becomes 0.
    scale.x = std::isnan(s) ? 0.f : engine::Mathf::Clamp(s, 0.f, 1000.f);
    t->SetLocalScale(scale);
}

void SceneObjectHelper::SetLocalPositionX(Transform* t, float x) {
    if (!Check(t, "SetLocalPositionX")) return;
    Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}
void SceneObjectHelper::SetLocalPositionY(Transform* t, float y) {
    if (!Check(t, "SetLocalPositionY")) return;
    Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

void SceneObjectHelper::LeftDir(Transform* t) {
    if (!Check(t, "LeftDir")) return;
    Vector3 s = t->localScale();
    // Taking the absolute value first makes repeated calls harmless: 1.2 becomes -1.2 and stays
    // there, where plain negation would flip it back.
    s.x = -std::fabs(s.x);
    t->SetLocalScale(s);
}
void SceneObjectHelper::RightDir(Transform* t) {
    if (!Check(t, "RightDir")) return;
    Vector3 s = t->localScale();
    s.x = std::fabs(s.x);
    t->SetLocalScale(s);
}

// --- collider bounds ----------------------------------------------------------------------------

Bounds2D SceneObjectHelper::BoundsOf(const BoxCollider2D* col) {
    // A destroyed collider counts as missing. Default bounds are returned in its place, so the
    // corner methods need no checks of their own.
    if (col && col->IsAlive()) return col->bounds();
    engine::Log::Error("SceneObjectHelper: no live collider");
    return {};
}

Vector2 SceneObjectHelper::TopRight(const BoxCollider2D* col) { return BoundsOf(col).max; }
Vector2 SceneObjectHelper::TopLeft(const BoxCollider2D* col) {
    Bounds2D b = BoundsOf(col);
    return {b.min.x, b.max.y};
}
Vector2 SceneObjectHelper::BottomRight(const BoxCollider2D* col) {
    Bounds2D b = BoundsOf(col);
    return {b.max.x, b.min.y};
}
Vector2 SceneObjectHelper::BottomLeft(const BoxCollider2D* col) { return BoundsOf(col).min; }

Vector3 SceneObjectHelper::TopLeftPoint(const BoxCollider2D* col, const Vector2& pad) {
    // Outward means minus at the left and bottom, plus at the right and top, here and in the next
    // three methods. With min.x 1, max.y 4 and pad (0.5, 0.25) the point is (0.5, 4.25, 0). A
    // negative pad moves it inward.
    Bounds2D b = BoundsOf(col);
    return {b.min.x - pad.x, b.max.y + pad.y, 0.f};
}
Vector3 SceneObjectHelper::TopRightPoint(const BoxCollider2D* col, const Vector2& pad) {
    Bounds2D b = BoundsOf(col);
    return {b.max.x + pad.x, b.max.y + pad.y, 0.f};
}
Vector3 SceneObjectHelper::BottomLeftPoint(const BoxCollider2D* col, const Vector2& pad) {
    Bounds2D b = BoundsOf(col);
    return {b.min.x - pad.x, b.min.y - pad.y, 0.f};
}
Vector3 SceneObjectHelper::BottomRightPoint(const BoxCollider2D* col, const Vector2& pad) {
    Bounds2D b = BoundsOf(col);
    return {b.max.x + pad.x, b.min.y - pad.y, 0.f};
}

float SceneObjectHelper::GetLeft(const BoxCollider2D* col, float padding) { return BoundsOf(col).min.x - padding; }
float SceneObjectHelper::GetRight(const BoxCollider2D* col, float padding) { return BoundsOf(col).max.x + padding; }

Bounds2D SceneObjectHelper::GetLocalAABB(const BoxCollider2D* col) {
    Bounds2D b = BoundsOf(col);
    // BoundsOf has already logged the problem, but reading col->offset below still needs a live
    // collider.
    if (!col || !col->IsAlive()) return b;
    Vector2 size = b.size();
    // Only the size comes from the world bounds; the centre is the offset, so the object's
    // position plays no part. Size (2, 4) and offset (1, 0) give min (0, -2) and max (2, 2).
    Vector2 min = col->offset - size * 0.5f;
    return {min, min + size};
}
