/*
 * Draws a token as a few flat convex shapes, from the bottom up: base plate, side, top with an
 * optional border, facing pointer and glyph. Circles are built in world space; the side is
 * projected here and reduced to its screen outline, while the other shapes go to the context as
 * world points. The order of the calls is what makes later parts cover earlier ones.
 */
#include "engine/render/ModelRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
constexpr int kSegments = 16;

// Andrew's monotone chain; counter-clockwise, no repeated end point.
std::vector<Vector2> ConvexHull(std::vector<Vector2> p) {
    // Fewer than three points have no area and are returned as they are; AddConvex then drops
    // them.
    if (p.size() < 3) return p;
    std::sort(p.begin(), p.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive when b lies to the left of the line from o to a. The loops below pop on zero as
    // well, which removes duplicate points and points along a straight edge.
    auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Room for both chains before the surplus points are popped.
    std::vector<Vector2> h(p.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0.f) --k;
        h[k++] = p[i];
    }
    // The way back builds the upper chain, starting from the second-last point because the last
    // already ends the lower chain. The limit t stops the loop from popping into that finished
    // chain.
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0.f) --k;
        h[k++] = p[i];
    }
    // The upper chain ends on the starting point again, so the last entry is cut off.
    h.resize(k - 1);
    return h;
}

std::vector<Vector3> Circle(const Vector3& centre, float r) {
    std::vector<Vector3> pts(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        float a = 2.f * Mathf::PI * static_cast<float>(i) / kSegments;
        pts[static_cast<size_t>(i)] = centre + Vector3(std::cos(a) * r, 0.f, std::sin(a) * r);
    }
    return pts;
}

// Darkens the colour by k but leaves alpha out of it; alpha has its own factor.
Color Shade(const Color& c, float k, float alpha) { return {c.r * k, c.g * k, c.b * k, c.a * alpha}; }
}  // namespace

void ModelRenderer::Render(RenderContext& ctx) {
    if (_alpha <= 0.f) return;
    Transform* t = transform();
    Vector3 base = t->position();
    Vector3 scale = t->lossyScale();
    // The x scale alone sets the radius, so the token stays round under uneven scaling, and a
    // mirrored object keeps a positive size.
    float r = _radius * std::fabs(scale.x);
    float h = (_shape == Shape::Disc ? _height * 0.2f : _height) * std::fabs(scale.y);
    if (r <= 0.f) return;

    // A dark base plate a little wider than the body grounds it. Opaque on purpose: blended
    // shapes cost the software rasteriser several times more.
    ctx.Convex(Circle(base + Vector3(0.f, 0.002f, 0.f), r * 1.14f), Shade(_color, 0.34f, _alpha));

    Vector3 top = base + Vector3(0.f, h, 0.f);
    std::vector<Vector3> lo = Circle(base, r), hi = Circle(top, r);
    // The body's outline is the convex hull of its two end circles on screen: one fan for the
    // whole side, then the top over it. Few triangles keep 32 tokens cheap to rasterise.
    std::vector<Vector2> pts;
    pts.reserve(lo.size() * 2);
    for (size_t i = 0; i < lo.size(); ++i) {
        Vector2 a, b;
        // A hull missing some rim points would have the wrong outline, so one failed projection
        // ends the drawing here.
        if (!ctx.Project(lo[i], a) || !ctx.Project(hi[i], b)) return;
        pts.push_back(a);
        pts.push_back(b);
    }
    ctx.list().AddConvex(ConvexHull(std::move(pts)), Shade(_color, 0.62f, _alpha));
    if (_border.a > 0.f && _borderWidth > 0.f) {
        // The border is a full disc with a smaller one laid over it. A radius of 0.5 and a border
        // width of 0.2 leave an inner disc of radius 0.4 and a visible ring of 0.1.
        ctx.Convex(hi, _border.WithAlpha(_border.a * _alpha));
        float inner = r * (1.f - Mathf::Clamp01(_borderWidth));
        ctx.Convex(Circle(top + Vector3(0.f, 0.001f, 0.f), inner), Shade(_color, 1.f, _alpha));
    } else {
        ctx.Convex(hi, Shade(_color, 1.f, _alpha));
    }
    if (_pointer) {
        Vector3 f = t->forward();
        f.y = 0.f;
        // An object facing straight up or down has no direction on the ground; normalising its
        // near-zero vector would give garbage, so no pointer is drawn.
        if (glm::length(f) > 1e-4f) {
            f = glm::normalize(f);
            // Forward turned by a quarter in the ground plane, already of unit length.
            Vector3 side(f.z, 0.f, -f.x);
            Vector3 lift(0.f, 0.003f, 0.f);
            // For radius 0.5 the tip lies 0.49 from the centre and the base 0.31, with 0.13 to
            // either side, so the arrow stays within the top.
            std::vector<Vector3> tri = {top + lift + f * (r * 0.98f), top + lift + f * (r * 0.62f) + side * (r * 0.26f),
                                        top + lift + f * (r * 0.62f) - side * (r * 0.26f)};
            ctx.Convex(tri, _pointerColor.WithAlpha(_pointerColor.a * _alpha));
        }
    }
    if (!_glyph.empty()) {
        // Size and lift follow the radius, so the glyph keeps its proportion to the token at any
        // scale.
        ctx.Text({{_glyph, _glyphColor.WithAlpha(_glyphColor.a * _alpha)}}, top + Vector3(0.f, r * 0.15f, 0.f), r * 1.05f,
                 TextAnchor::MiddleCenter, true, false);
    }
}

}  // namespace engine
