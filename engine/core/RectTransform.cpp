#include "engine/core/RectTransform.h"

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

void RectTransform::StretchFull() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {0.f, 0.f};
    sizeDelta = {0.f, 0.f};
}

}  // namespace engine
