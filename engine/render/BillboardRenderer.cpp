#include "engine/render/BillboardRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

void BillboardRenderer::Render(RenderContext& ctx) {
    if (!_image || _color.a <= 0.f) return;
    const Sprite* sprite = _image->Get().get();
    if (!sprite || sprite->height() <= 0) return;
    Transform* t = transform();
    const Vector3 base = t->position();
    const float scale = std::fabs(t->lossyScale().x);
    const float h = (_height > 0.f ? _height : sprite->size().y) * scale;
    const float w = h * static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const Transform* cam = ctx.camera().transform();
    Vector3 right = cam->right(), up = cam->up();

    if (_shadow > 0.f) {
        if (SpritePtr shade = SpriteAtlas::Has("shadow") ? SpriteAtlas::Get("shadow") : nullptr) {
            float r = _shadow * scale;
            Vector3 g = base + Vector3(0.f, 0.01f, 0.f);
            Vector3 c[4] = {g + Vector3(-r, 0.f, -r * 0.6f), g + Vector3(r, 0.f, -r * 0.6f), g + Vector3(r, 0.f, r * 0.6f),
                            g + Vector3(-r, 0.f, r * 0.6f)};
            ctx.Quad(shade.get(), c, Color(1.f, 1.f, 1.f, 0.45f * _color.a));
        }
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
    ctx.Quad(sprite, corners, _color, uv);
}

}  // namespace engine
