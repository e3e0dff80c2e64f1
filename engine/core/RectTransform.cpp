#include "engine/core/RectTransform.h"

#include <algorithm>

namespace engine {

void RectTransform::SetAnchoredPosition3D(const Vector3& p) {
    anchoredPosition = {p.x, p.y};
    Vector3 lp = localPosition();
    lp.z = p.z;
    SetLocalPosition(lp);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 delta = v - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (Vector2(1.f) - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 delta = v - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

static const RectTransform* ParentRect(const RectTransform* rt) {
    return rt->parent() ? dynamic_cast<const RectTransform*>(rt->parent()) : nullptr;
}

float RectTransform::FitScale(const Vector2& parentSize) const {
    float k = 1.f;
    if (minimumSize.x > 0.f && parentSize.x < minimumSize.x) k = std::min(k, std::max(0.f, parentSize.x) / minimumSize.x);
    if (minimumSize.y > 0.f && parentSize.y < minimumSize.y) k = std::min(k, std::max(0.f, parentSize.y) / minimumSize.y);
    return std::max(k, 1e-3f);
}

Rect RectTransform::rect() const {
    Vector2 parentSize(0.f);
    if (const RectTransform* p = ParentRect(this)) parentSize = p->rect().size();
    parentSize /= FitScale(parentSize);
    Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent() const {
    const RectTransform* p = ParentRect(this);
    if (!p) return anchoredPosition;
    Rect pr = p->rect();
    Vector2 anchorLo = pr.min() + pr.size() * anchorMin;
    Vector2 anchorSize = pr.size() * (anchorMax - anchorMin);
    return anchorLo + anchorSize * pivot + anchoredPosition;
}

void RectTransform::WorldAffine(Vector2& scale, Vector2& offset) const {
    Vector2 local(localScale().x, localScale().y);
    Vector2 pos = PivotInParent();
    if (const RectTransform* p = ParentRect(this)) {
        local *= FitScale(p->rect().size());
        Vector2 ps, po;
        p->WorldAffine(ps, po);
        scale = ps * local;
        offset = po + ps * pos;
    } else {
        scale = local;
        offset = pos;
    }
}

Rect RectTransform::WorldRect() const {
    Vector2 s, o;
    WorldAffine(s, o);
    Rect r = rect();
    Vector2 a = o + s * r.min();
    Vector2 b = o + s * r.max();
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vector2 RectTransform::WorldPivot() const {
    Vector2 s, o;
    WorldAffine(s, o);
    return o;
}

Vector2 RectTransform::WorldScale() const {
    Vector2 s, o;
    WorldAffine(s, o);
    return s;
}

void RectTransform::StretchFull() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {0.f, 0.f};
    sizeDelta = {0.f, 0.f};
}

}  // namespace engine
