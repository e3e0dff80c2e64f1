/*
 * Stores only local values and derives world values on demand by recursing up the parent chain, so
 * nothing is cached and moving a parent needs no update of its children. World setters convert
 * back through the parent's inverse. The hierarchy lives in two places that must agree: each
 * object's _parent, and the ordered list holding it, which is the parent's _children or, for a
 * root, the scene's _roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

Transform::~Transform() = default;

Vector3 Transform::localEulerAngles() const { return Mathf::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d) { _localRotation = Mathf::Euler(d); }

Matrix4x4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, rotate, then translate. With scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) becomes (7,0,0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(Matrix4x4(1.f), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse must multiply from the left;
    // quaternion products do not commute.
    _localRotation = _parent ? glm::inverse(_parent->rotation()) * q : q;
}

Vector3 Transform::eulerAngles() const { return Mathf::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Mathf::Euler(d)); }

Vector3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

// The result depends on the current _parent, so callers that re-parent must fetch the old list
// before changing it.
std::vector<Transform*>& Transform::Siblings() const {
    if (_parent) return _parent->_children;
    return gameObject()->scene()->_roots;
}

// A zero divisor gives 0 instead of infinity, so under a parent flattened on one axis the local
// scale on that axis becomes 0.
static Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto d = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Refusing itself and its descendants keeps the tree free of cycles, on which the upward walks
    // would never end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant", Name());
        return;
    }
    // World values and the scene are read while the old parent is still in place; afterwards they
    // would be computed from the new one.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    Scene* scene = gameObject()->scene();

    World::StructureChanged();
    auto& from = Siblings();
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    bool wasActive = gameObject()->activeInHierarchy();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        // Only roots carry a scene pointer of their own; a child's is cleared, and an object
        // detached to the top level returns to the scene it was in.
        gameObject()->_scene = nullptr;
    } else {
        gameObject()->_scene = scene;
        scene->_roots.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        _localScale = _parent ? SafeDivide(scale, _parent->lossyScale()) : scale;
    }
    gameObject()->RefreshActiveTree();
    // Comes last because the enable and disable hooks it triggers may change the hierarchy again.
    World::OnHierarchyActiveChanged(gameObject(), wasActive);
}

Transform* Transform::ChildOutOfRange(int index) const {
    Log::Error("GetChild: index {} out of range on '{}' ({} children)", index, Name(), childCount());
    return nullptr;
}

// Takes one path part per round: "A/B" looks for "A" among the children here, then "B" among the
// children of that match. The first live match is followed without backtracking, so a second "A"
// that does hold "B" is not tried.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : at->_children)
            if (c->IsAlive() && c->Name() == part) {
                next = c;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    auto& s = Siblings();
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this entry is removed: in [A, B, C], moving A to 1 gives [B, A,
// C]. Out-of-range values are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    auto& s = Siblings();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

// The walk starts at this object, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

}  // namespace engine
