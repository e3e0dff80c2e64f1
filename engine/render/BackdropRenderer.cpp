#include "engine/render/BackdropRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtOverride.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void BackdropRenderer::Render(RenderContext& ctx) {
    const SpritePtr& s = sprite();
    if (!s || color().a <= 0.f) return;
    Vector2 size = s->size();
    Vector2 lo = -s->pivot * size;
    Vector2 hi = lo + size;
    Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        if (!ctx.Project(Vector3(m * Vector4(local[i].x, local[i].y, 0.f, 1.f)), p[i])) return;
    // Facing the camera, the picture projects to a screen-aligned rectangle up to rounding; as a
    // rectangle the backends blit it instead of rasterising a full-screen textured pair.
    const float kSnap = 0.5f;
    bool aligned = std::fabs(p[0].y - p[1].y) < kSnap && std::fabs(p[2].y - p[3].y) < kSnap &&
                   std::fabs(p[0].x - p[3].x) < kSnap && std::fabs(p[1].x - p[2].x) < kSnap;
    Vector4 uv;
    const Sprite* drawn = ArtOverride::Replace(s.get(), uv);
    if (flipX()) std::swap(uv.x, uv.z);
    if (flipY()) std::swap(uv.y, uv.w);
    if (!aligned) {
        ctx.list().AddQuad(drawn, p, color(), uv);
        return;
    }
    // Mirrored on screen (seen from behind or upside down): swap the texture to match.
    if (p[1].x < p[0].x) std::swap(uv.x, uv.z);
    if (p[3].y < p[0].y) std::swap(uv.y, uv.w);
    Vector2 mn = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
    Vector2 mx = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
    ctx.list().AddRect(drawn, Rect::MinMax(mn, mx), color(), uv);
}

}  // namespace engine
