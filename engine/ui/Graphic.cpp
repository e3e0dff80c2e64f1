/*
 * Works out a graphic's rectangle, scale and final colour afresh on each call, falling back to
 * empty geometry when its transform is not a RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Graphic::ScreenRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : Rect();
}

Graphic::Placement Graphic::OwnPlacement() const {
    RectTransform* rt = rectTransform();
    return rt ? Placement{rt->WorldRect(), rt->WorldScale()} : Placement{};
}

bool Graphic::Raycast(const Vector2& screen) const {
    Rect r = ScreenRect();
    // The size test comes first so that an empty rectangle catches nothing, whatever Contains says
    // of its edges.
    return r.width > 0.f && r.height > 0.f && r.Contains(screen);
}

Color Graphic::FinalColor(float groupAlpha) const {
    Color c = _color * _tint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace engine
