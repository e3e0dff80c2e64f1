#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Lying flat (tiles, markers): within about 18 degrees of the ground. A sprite turned to face a
// steep camera (unit bars) stands up and draws over the tokens.
bool SpriteRenderer::IsGround() const { return std::fabs(transform()->forward().y) > 0.95f; }

void SpriteRenderer::Render(RenderContext& ctx) {
    if (!_sprite || _color.a <= 0.f) return;
    Vector2 size = _sprite->size();
    Vector2 lo = -_sprite->pivot * size;
    Vector2 hi = lo + size;
    Matrix4x4 m = transform()->localToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0.f, 1.f)); };
    if (!_sprite->outline.empty() && _color.a >= 1.f) {
        // A plain opaque shape: its outline as geometry is cheaper than a blended texture.
        std::vector<Vector3> pts;
        pts.reserve(_sprite->outline.size());
        for (const Vector2& o : _sprite->outline) {
            Vector2 q(_flipX ? 1.f - o.x : o.x, _flipY ? 1.f - o.y : o.y);
            pts.push_back(world(lo.x + q.x * size.x, lo.y + q.y * size.y));
        }
        ctx.Convex(pts, _color);
        return;
    }
    Vector3 c[4] = {world(lo.x, lo.y), world(hi.x, lo.y), world(hi.x, hi.y), world(lo.x, hi.y)};
    Vector4 uv(0.f, 0.f, 1.f, 1.f);
    if (_flipX) std::swap(uv.x, uv.z);
    if (_flipY) std::swap(uv.y, uv.w);
    ctx.Quad(_sprite.get(), c, _color, uv);
}

}  // namespace engine
