#include "engine/render/BillboardRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {

float BillboardRenderer::DrawnHeight() const {
    if (_height > 0.f) return _height;
    if (!_image || !_image->decoded() || _image->canvas().y <= 0.f || _image->look().pixelsPerUnit <= 0.f) return 0.f;
    const float own = _image->canvas().y / _image->look().pixelsPerUnit;
    return _maxHeight > 0.f ? std::min(own, _maxHeight) : own;
}

void BillboardRenderer::Render(RenderContext& ctx) {
    if (!_image || _color.a <= 0.f) return;
    const Sprite* sprite = _image->Get().get();
    if (!sprite || sprite->height() <= 0) return;
    Transform* t = transform();
    const Vector3 base = t->position();
    const float scale = std::fabs(t->lossyScale().x);
    // Placed by the picture's whole canvas; the sprite may hold only its visible part.
    const Vector2 canvas = _image->canvas();
    const float h = DrawnHeight() * scale;
    const float w = h * canvas.x / canvas.y * _widthScale;
    const Transform* cam = ctx.camera().transform();
    Vector3 right = cam->right(), up = cam->up();

    if (_shadow > 0.f) {
        // A flat translucent ellipse: plain spans cost the software path far less than a texture.
        constexpr int kSides = 14;
        std::vector<Vector3> ring(kSides);
        const float r = _shadow * scale;
        for (int i = 0; i < kSides; ++i) {
            float a = 2.f * Mathf::PI * static_cast<float>(i) / kSides;
            ring[static_cast<size_t>(i)] = base + Vector3(std::cos(a) * r, 0.01f, std::sin(a) * r * 0.6f);
        }
        ctx.Convex(ring, Color(0.f, 0.f, 0.f, 0.32f * _color.a));
    }

    if (_faceForward) {
        Vector3 f = t->forward();
        float side = f.x * right.x + f.z * right.z;
        if (std::fabs(side) > 1e-3f) _flipped = side < 0.f;
    }
    if (_align) {
        Vector2 now;
        if (ctx.Project(base, now)) {
            Vector2 d = now - _lastScreen;
            if (_hasLast && glm::length(d) > 0.5f)
                _angle = std::atan2(d.y, d.x) - _artDegrees * Mathf::Deg2Rad;
            _lastScreen = now;
            _hasLast = true;
        }
        float c = std::cos(_angle), s = std::sin(_angle);
        Vector3 r2 = right * c + up * s, u2 = up * c - right * s;
        right = r2;
        up = u2;
    }
    Vector3 bottom = base - up * (h * _anchor);
    Vector3 corners[4] = {bottom - right * (w * 0.5f), bottom + right * (w * 0.5f), bottom + right * (w * 0.5f) + up * h,
                          bottom - right * (w * 0.5f) + up * h};
    Vector4 uv(0.f, 0.f, 1.f, 1.f);
    if (_flipped) std::swap(uv.x, uv.z);
    if (_align) {
        ctx.Quad(sprite, corners, _color, uv);
        return;
    }
    // Facing the camera, the picture lands on a screen-aligned rectangle: drawn as one, the
    // backends blit it. Near a whole multiple of its own size it is snapped to it and its
    // texels repeated, so the pixel art stays crisp.
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        if (!ctx.Project(corners[i], p[i])) return;
    Vector2 mn = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
    Vector2 mx = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
    Vector2 size = mx - mn;
    const float factor = std::round(size.y / canvas.y);
    const bool whole = factor >= 1.f && std::fabs(size.y / canvas.y - factor) < 0.2f * factor;
    if (whole) {
        Vector2 snapped(canvas.x * factor * _widthScale, canvas.y * factor);
        Vector2 anchor((mn.x + mx.x) * 0.5f, mn.y + size.y * _anchor);
        mn = glm::round(Vector2(anchor.x - snapped.x * 0.5f, anchor.y - snapped.y * _anchor));
        mx = mn + snapped;
        size = snapped;
    }
    // The visible part's place on the canvas (its rows count from the top, screen y from the bottom).
    Vector4 part = _image->trim();
    if (_flipped) part = {canvas.x - part.z, part.y, canvas.x - part.x, part.w};
    const Vector2 lo(mn.x + size.x * part.x / canvas.x, mx.y - size.y * part.w / canvas.y);
    const Vector2 hi(mn.x + size.x * part.z / canvas.x, mx.y - size.y * part.y / canvas.y);
    ctx.list().AddRect(sprite, Rect::MinMax(lo, hi), _color, uv, whole ? Sampling::Crisp : Sampling::Smooth);
}

}  // namespace engine
