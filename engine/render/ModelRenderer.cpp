#include "engine/render/ModelRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
constexpr int kSegments = 20;

std::vector<Vector3> Circle(const Vector3& centre, float r) {
    std::vector<Vector3> pts(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        float a = 2.f * Mathf::PI * static_cast<float>(i) / kSegments;
        pts[static_cast<size_t>(i)] = centre + Vector3(std::cos(a) * r, 0.f, std::sin(a) * r);
    }
    return pts;
}

Color Shade(const Color& c, float k, float alpha) { return {c.r * k, c.g * k, c.b * k, c.a * alpha}; }
}  // namespace

void ModelRenderer::Render(RenderContext& ctx) {
    if (_alpha <= 0.f) return;
    Transform* t = transform();
    Vector3 base = t->position();
    Vector3 scale = t->lossyScale();
    float r = _radius * std::fabs(scale.x);
    float h = (_shape == Shape::Disc ? _height * 0.2f : _height) * std::fabs(scale.y);
    if (r <= 0.f) return;

    // Soft contact shadow, a little wider than the body.
    ctx.Convex(Circle(base + Vector3(0.f, 0.002f, 0.f), r * 1.18f), Color(0.f, 0.f, 0.f, 0.28f * _alpha));

    Vector3 top = base + Vector3(0.f, h, 0.f);
    std::vector<Vector3> lo = Circle(base, r), hi = Circle(top, r);
    Vector3 eye = ctx.camera().transform()->position();
    for (int i = 0; i < kSegments; ++i) {
        size_t a = static_cast<size_t>(i), b = static_cast<size_t>((i + 1) % kSegments);
        Vector3 mid = (lo[a] + lo[b]) * 0.5f;
        Vector3 n = glm::normalize(mid - base);
        if (glm::dot(n, eye - mid) <= 0.f) continue;  // the far side is hidden by the near side
        // Light from the upper left: sides turned toward it are brighter.
        float lambert = Mathf::Clamp01(glm::dot(n, glm::normalize(Vector3(-0.6f, 0.f, -0.8f))));
        Vector3 quad[4] = {lo[a], lo[b], hi[b], hi[a]};
        ctx.Quad(nullptr, quad, Shade(_color, 0.52f + 0.28f * lambert, _alpha));
    }
    ctx.Convex(hi, Shade(_color, 1.f, _alpha));
    if (_border.a > 0.f && _borderWidth > 0.f) {
        float inner = r * (1.f - Mathf::Clamp01(_borderWidth));
        ctx.Band(Circle(top, inner), hi, _border.WithAlpha(_border.a * _alpha));
    }
    if (_pointer) {
        Vector3 f = t->forward();
        f.y = 0.f;
        if (glm::length(f) > 1e-4f) {
            f = glm::normalize(f);
            Vector3 side(f.z, 0.f, -f.x);
            Vector3 lift(0.f, 0.003f, 0.f);
            std::vector<Vector3> tri = {top + lift + f * (r * 0.98f), top + lift + f * (r * 0.62f) + side * (r * 0.26f),
                                        top + lift + f * (r * 0.62f) - side * (r * 0.26f)};
            ctx.Convex(tri, _pointerColor.WithAlpha(_pointerColor.a * _alpha));
        }
    }
    if (!_glyph.empty()) {
        ctx.Text({{_glyph, _glyphColor.WithAlpha(_glyphColor.a * _alpha)}}, top + Vector3(0.f, r * 0.15f, 0.f), r * 1.05f,
                 TextAnchor::MiddleCenter, true);
    }
}

}  // namespace engine
