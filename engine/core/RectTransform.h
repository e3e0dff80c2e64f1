#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

/// Layout data of an interface object: anchors and pivot in the parent's rectangle (0..1),
/// the anchored position of the pivot, and the size beyond the anchors.
/// offsetMin/offsetMax are the lower-left and upper-right corners relative to the anchors.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.f, 0.f};
    Vector2 sizeDelta{100.f, 100.f};
    /// Room this element needs in its parent (0: none asked). When the parent is smaller, the
    /// element is laid out as if the parent had that room and drawn scaled down to fit, so a
    /// panel made larger by the interface scale still lies whole inside the screen.
    Vector2 minimumSize{0.f, 0.f};
    /// The scale down that minimumSize asks for in a parent of `parentSize` (1: it fits).
    float FitScale(const Vector2& parentSize) const;

    /// Anchored position with the local z.
    Vector3 anchoredPosition3D() const { return {anchoredPosition.x, anchoredPosition.y, localPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& p);

    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.f) - pivot); }
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    /// Both anchors at one point.
    void SetAnchors(const Vector2& min, const Vector2& max) { anchorMin = min; anchorMax = max; }
    /// Stretch over the whole parent with no margin.
    void StretchFull();

    /// The rectangle in its own local space, relative to its pivot: the anchors' share of the
    /// parent's rectangle plus sizeDelta. A rectangle without a RectTransform parent (a canvas
    /// root) has the size sizeDelta.
    Rect rect() const;
    /// rect().size().
    Vector2 size() const { return rect().size(); }
    /// The rectangle in the space of the hierarchy's root parent (for a canvas root: screen
    /// pixels), after the local scales of this object and its ancestors, each applied around
    /// that object's pivot. Rotations are left out: layout and hit tests are axis-aligned.
    Rect WorldRect() const;
    /// WorldRect(), with WorldScale() into `scale`, from one walk up the hierarchy.
    Rect WorldRect(Vector2& scale) const;
    /// The pivot's position in that same space, and the scale that maps this rectangle into it.
    Vector2 WorldPivot() const;
    Vector2 WorldScale() const;

private:
    /// rect(), and with `scale` and `offset` the map from it into the root's space, worked out
    /// from the root down with each ancestor's rectangle computed once.
    void Resolve(Rect& rect, Vector2* scale, Vector2* offset) const;
};

}  // namespace engine
