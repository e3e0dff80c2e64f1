/*
 * Animates short-lived rings, discs and sparks from one elapsed time. Enabling or replaying resets
 * the clock and draws new spark velocities, Update advances the clock and ends or wraps it, and
 * Render derives radius, fade and positions from it without storing anything.
 */
#include "engine/render/EffectRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
// The first point is not repeated at the end. Equal n gives matching angles, which lets Ring pair
// an inner and an outer circle.
std::vector<Vector3> CirclePts(const Vector3& c, float r, int n = 28) {
    std::vector<Vector3> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = c + Vector3(std::cos(a) * r, 0.f, std::sin(a) * r);
    }
    return pts;
}
}  // namespace

void EffectRenderer::Seed() {
    // The seed depends on the instance id alone, so replaying an object repeats its random draws.
    _rng.Seed(static_cast<uint32_t>(GetInstanceID()) * 2654435761u);
    _sparks.clear();
    for (int i = 0; i < _count; ++i) {
        float a = _rng.Range(0.f, 2.f * Mathf::PI);
        // Radii, duration and count are read here, so changing them reaches the sparks at the next
        // Play. By default a spark travels 0.48 to 0.8 units sideways in 0.6 seconds.
        float speed = _rng.Range(0.6f, 1.f) * (_endRadius - _startRadius) / _duration;
        float up = _rng.Range(0.8f, 1.6f) / _duration;
        _sparks.push_back({Vector3(std::cos(a) * speed, up, std::sin(a) * speed), _rng.Range(0.05f, 0.09f)});
    }
}

void EffectRenderer::Play() {
    _elapsed = 0.f;
    _playing = true;
    Seed();
}

void EffectRenderer::OnEnable() { Play(); }

void EffectRenderer::Update() {
    if (!_playing) return;
    _elapsed += Time::deltaTime();
    if (_elapsed < _duration) return;
    if (_loop) {
        // Keeps the overshoot, so loops hold their rhythm: 0.65 of 0.6 restarts at 0.05. The
        // sparks are not reseeded.
        _elapsed = std::fmod(_elapsed, _duration);
        return;
    }
    _playing = false;
    if (_destroyOnFinish) Object::Destroy(gameObject());
}

void EffectRenderer::Render(RenderContext& ctx) {
    if (!_playing) return;
    float t = Mathf::Clamp01(_elapsed / _duration);
    // Fast at first, then slowing: at t = 0.5 ease is 0.75, so the default radius is already 0.8
    // of its final 1, while alpha has fallen by half.
    float ease = 1.f - (1.f - t) * (1.f - t);
    float s = std::fabs(transform()->lossyScale().x);
    float r = (_startRadius + (_endRadius - _startRadius) * ease) * s;
    Color c = _color.WithAlpha(_color.a * (1.f - t));
    Vector3 p = transform()->position();
    switch (_kind) {
        case Kind::Ring: {
            Vector3 at = p + Vector3(0.f, 0.01f, 0.f);
            float w = _thickness * s;
            // The width grows inwards from r; while r is below w the ring is a full disc.
            ctx.Band(CirclePts(at, std::max(0.f, r - w)), CirclePts(at, r), c);
            break;
        }
        case Kind::Burst: ctx.Convex(CirclePts(p, r), c.WithAlpha(c.a * 0.8f)); break;
        case Kind::Sparks: {
            float time = _elapsed;
            for (const Spark& sp : _sparks) {
                // Uses seconds, not t, because velocities are per second. The -4 * time^2 term is
                // a fall at 8 units per second squared.
                Vector3 q = p + sp.velocity * time * s + Vector3(0.f, -4.f * time * time * s, 0.f);
                Vector2 centre;
                if (!ctx.Project(q, centre)) continue;
                // Sized for the spark's own depth, shrinking to half by the end.
                float px = sp.size * s * ctx.PixelsPerUnitAt(q) * (1.f - 0.5f * t);
                ctx.list().AddRect(nullptr, Rect(centre.x - px * 0.5f, centre.y - px * 0.5f, px, px), c);
            }
            break;
        }
    }
}

}  // namespace engine
