#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtOverride.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

namespace engine {

Rect Image::DrawRect() const { return DrawRect(ScreenRect()); }

Rect Image::DrawRect(const Rect& r) const {
    if (!_preserveAspect || !_sprite || _type == Type::Sliced || _sprite->height() == 0 || r.height <= 0.f) return r;
    float spriteAspect = static_cast<float>(_sprite->width()) / static_cast<float>(_sprite->height());
    float rectAspect = r.width / r.height;
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

void Image::Populate(DrawList& list, float groupAlpha, const Placement& at) {
    Color c = FinalColor(groupAlpha);
    if (c.a <= 0.f) return;
    Rect r = DrawRect(at.screen);
    if (r.width <= 0.f || r.height <= 0.f) return;
    if (_type == Type::Sliced && _sprite && _sprite->hasBorder()) DrawSliced(list, r, c, at.scale.y);
    else if (_type == Type::Filled) DrawFilled(list, r, c);
    else {
        Vector4 uv;
        const Sprite* drawn = ArtOverride::Replace(_sprite.get(), uv);
        list.AddRect(drawn, r, c, uv);
    }
}

void Image::DrawSliced(DrawList& list, const Rect& r, const Color& c, float scale) const {
    const Sprite& s = *_sprite;
    // Margins keep their size in canvas units (100 sprite pixels per unit of reference).
    float unit = scale * 100.f / s.pixelsPerUnit;
    float l = s.border.x * unit, b = s.border.y * unit, rr = s.border.z * unit, t = s.border.w * unit;
    // Too small a rectangle shrinks the margins instead of overlapping them.
    float kx = l + rr > r.width ? r.width / (l + rr) : 1.f;
    float ky = b + t > r.height ? r.height / (b + t) : 1.f;
    l *= kx, rr *= kx, b *= ky, t *= ky;
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    float us[4] = {0.f, s.border.x / w, 1.f - s.border.z / w, 1.f};
    // v runs from the top of the image; screen y from the bottom.
    float vs[4] = {1.f, 1.f - s.border.y / h, s.border.w / h, 0.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Plain parts (a panel's centre and straight edges) are drawn as colour: stretching a
            // texture over them costs far more for the same pixels.
            const Sprite* tex = (s.solidSlices() >> (j * 3 + i)) & 1u ? nullptr : &s;
            list.AddRect(tex, Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]), c, {us[i], vs[j + 1], us[i + 1], vs[j]});
        }
}

void Image::DrawFilled(DrawList& list, const Rect& r, const Color& c) const {
    if (_fill <= 0.f) return;
    const Sprite* s = _sprite.get();
    if (_fillMethod != FillMethod::Radial360) {
        Rect part = r;
        Vector4 uv(0.f, 0.f, 1.f, 1.f);
        if (_fillMethod == FillMethod::Horizontal) {
            part.width = r.width * _fill;
            if (_fillOrigin == 1) part.x = r.xMax() - part.width, uv.x = 1.f - _fill;
            else uv.z = _fill;
        } else {
            part.height = r.height * _fill;
            if (_fillOrigin == 1) part.y = r.yMax() - part.height, uv.w = _fill;
            else uv.y = 1.f - _fill;
        }
        list.AddRect(s, part, c, uv);
        return;
    }
    // Clock sweep: a fan from the centre to points on the rectangle's edge.
    static const float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    float start = kStart[std::clamp(_fillOrigin, 0, 3)] * Mathf::Deg2Rad;
    float sweep = _fill * 2.f * Mathf::PI * (_clockwise ? -1.f : 1.f);
    const int steps = std::max(2, static_cast<int>(std::ceil(_fill * 64.f)));
    Vector2 centre = r.center();
    std::vector<DrawVertex> v;
    v.push_back({centre, c, {0.5f, 0.5f}});
    for (int i = 0; i <= steps; ++i) {
        float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        Vector2 d(std::cos(a), std::sin(a));
        float k = 1.f / std::max(std::fabs(d.x), std::fabs(d.y));  // onto the unit square's edge
        Vector2 q = d * k;                                          // -1..1 on both axes
        Vector2 p(centre.x + q.x * r.width * 0.5f, centre.y + q.y * r.height * 0.5f);
        v.push_back({p, c, {(q.x + 1.f) * 0.5f, 1.f - (q.y + 1.f) * 0.5f}});
    }
    std::vector<int> idx;
    for (int i = 1; i <= steps; ++i) idx.insert(idx.end(), {0, i, i + 1});
    list.AddTriangles(s, v.data(), v.size(), idx.data(), idx.size());
}

}  // namespace engine
