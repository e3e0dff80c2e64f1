/*
 * Queues world-space shapes in the frame's draw list as screen-space ones. Quads, polygons, bands
 * and texts pass their points through Project first, and a single point in front of the near plane
 * drops the whole shape before the list is touched, so no partial shape is queued.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"

namespace engine {

bool RenderContext::Project(const Vector3& world, Vector2& screen) const {
    Vector3 s = _projection.ToScreen(world);
    if (s.z < _camera.nearClipPlane()) return false;
    screen = {s.x, s.y};
    return true;
}

float RenderContext::Depth(const Vector3& world) const { return _projection.ToCameraSpace(world).z; }

float RenderContext::PixelsPerUnitAt(const Vector3& world) const { return _camera.PixelsPerUnitAt(Depth(world)); }

void RenderContext::Quad(const Sprite* sprite, const Vector3 corners[4], const Color& color, Vector4 uv) {
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        if (!Project(corners[i], p[i])) return;
    _list.AddQuad(sprite, p, color, uv);
}

void RenderContext::Convex(const std::vector<Vector3>& pts, const Color& color) {
    std::vector<Vector2> s(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        if (!Project(pts[i], s[i])) return;
    _list.AddConvex(s, color);
}

void RenderContext::Band(const std::vector<Vector3>& inner, const std::vector<Vector3>& outer, const Color& color) {
    size_t n = std::min(inner.size(), outer.size());
    if (n < 2 || color.a <= 0.f) return;
    std::vector<DrawVertex> v(n * 2);
    for (size_t i = 0; i < n; ++i) {
        Vector2 a, b;
        if (!Project(inner[i], a) || !Project(outer[i], b)) return;
        v[i * 2] = {a, color, {0.5f, 0.5f}};
        v[i * 2 + 1] = {b, color, {0.5f, 0.5f}};
    }
    std::vector<int> idx;
    idx.reserve(n * 6);
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last pair back to the first: with n = 4 and i = 3, a is 6 and b is
        // 0, which closes the ring.
        int a = static_cast<int>(i * 2), b = static_cast<int>(((i + 1) % n) * 2);
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    _list.AddTriangles(nullptr, v.data(), v.size(), idx.data(), idx.size());
}

void RenderContext::Text(const std::vector<TextRun>& runs, const Vector3& at, float worldHeight, TextAnchor anchor,
                         bool bold, bool shadow) {
    Vector2 p;
    if (!Project(at, p)) return;
    TextBlock t;
    t.runs = runs;
    // The size comes from the anchor's depth alone, so the whole text shrinks evenly with
    // distance.
    t.pixelSize = worldHeight * PixelsPerUnitAt(at);
    t.bold = bold;
    // With an empty box its edges and centre coincide, so the anchor decides which part of the
    // text sits on the projected point.
    t.box = Rect(p.x, p.y, 0.f, 0.f);
    t.anchor = anchor;
    t.shadow = shadow;
    _list.AddText(std::move(t));
}

}  // namespace engine
