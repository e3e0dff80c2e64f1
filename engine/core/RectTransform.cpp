/*
 * Turns anchors, pivot, size and scale into rectangles, both local and in world units. Resolve
 * does the work by climbing to the topmost rectangle and composing on the way back; the queries
 * call it afresh each time, so edits show at once and nothing needs invalidating.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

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
    // Keeps the opposite edge still: with pivot 0.5 and a delta of 10, the width drops by 10 and
    // the pivot moves by 5, so only the low edge shifts.
    anchoredPosition += delta * (Vector2(1.f) - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 delta = v - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

// Null also when the parent has a plain Transform; Resolve then treats this rectangle as topmost.
static const RectTransform* ParentRect(const RectTransform* rt) {
    return rt->parent() ? rt->parent()->gameObject()->rectTransform() : nullptr;
}

float RectTransform::FitScale(const Vector2& parentSize) const {
    float k = 1.f;
    if (minimumSize.x > 0.f && parentSize.x < minimumSize.x) k = std::min(k, std::max(0.f, parentSize.x) / minimumSize.x);
    if (minimumSize.y > 0.f && parentSize.y < minimumSize.y) k = std::min(k, std::max(0.f, parentSize.y) / minimumSize.y);
    // The floor keeps Resolve from dividing by zero. The tighter axis decides for both: a minimum
    // width of 800 in a parent 600 wide gives 0.75.
    return std::max(k, 1e-3f);
}

void RectTransform::Resolve(Rect& rect, Vector2* scale, Vector2* offset) const {
    const RectTransform* p = ParentRect(this);
    Rect parentRect;
    Vector2 parentScale(1.f), parentOffset(0.f);
    if (p) p->Resolve(parentRect, scale ? &parentScale : nullptr, scale ? &parentOffset : nullptr);
    const Vector2 parentSize = p ? parentRect.size() : Vector2(0.f);
    const float fit = FitScale(parentSize);
    // Dividing by fit lays out in enlarged units: 600 / 0.75 is 800, which the scale below brings
    // back to 600.
    const Vector2 size = parentSize / fit * (anchorMax - anchorMin) + sizeDelta;
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (!scale) return;
    Vector2 local(localScale().x, localScale().y);
    // Without a parent rectangle the size is just sizeDelta, and fit is left out of the scale.
    if (!p) {
        *scale = local;
        *offset = anchoredPosition;
        return;
    }
    // The pivot in the parent's rectangle (relative to the parent's pivot).
    const Vector2 anchorLo = parentRect.min() + parentSize * anchorMin;
    const Vector2 anchorSize = parentSize * (anchorMax - anchorMin);
    // Measured in the parent's units, so fit does not apply here.
    const Vector2 pos = anchorLo + anchorSize * pivot + anchoredPosition;
    local *= fit;
    *scale = parentScale * local;
    *offset = parentOffset + parentScale * pos;
}

Rect RectTransform::rect() const {
    Rect r;
    Resolve(r, nullptr, nullptr);
    return r;
}

Rect RectTransform::WorldRect() const {
    Vector2 s;
    return WorldRect(s);
}

Rect RectTransform::WorldRect(Vector2& s) const {
    Vector2 o;
    Rect r;
    Resolve(r, &s, &o);
    Vector2 a = o + s * r.min();
    Vector2 b = o + s * r.max();
    // A negative scale swaps the corners: offset 100, scale -1 and a span of -20 to 80 give 120
    // and 20, sorted here to 20 and 120.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vector2 RectTransform::WorldPivot() const {
    Vector2 s, o;
    Rect r;
    Resolve(r, &s, &o);
    return o;
}

Vector2 RectTransform::WorldScale() const {
    Vector2 s, o;
    Rect r;
    Resolve(r, &s, &o);
    return s;
}

// Fills the parent whatever the pivot, which stays unchanged, as does the local scale.
void RectTransform::StretchFull() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {0.f, 0.f};
    sizeDelta = {0.f, 0.f};
}

}  // namespace engine
