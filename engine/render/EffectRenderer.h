#pragma once
#include <vector>

#include "engine/core/Rng.h"
#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// A short visual effect drawn from shapes, on scaled game time from the moment it is enabled
/// (or Play()ed): a ring spreading on the ground, a burst (a filled disc that grows and fades), or
/// sparks flying out and falling. Radii are world units times the object's x scale. It uses its
/// own random generator, so effects never change the game's random draws.
class EffectRenderer : public RendererComponent {
public:
    enum class Kind { Ring, Burst, Sparks };

    Kind kind() const { return _kind; }
    void SetKind(Kind k) { _kind = k; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float duration() const { return _duration; }
    void SetDuration(float d) { _duration = d > 0.f ? d : 0.01f; }
    void SetRadii(float start, float end) { _startRadius = start; _endRadius = end; }
    float startRadius() const { return _startRadius; }
    float endRadius() const { return _endRadius; }
    /// Ring width in world units.
    void SetThickness(float t) { _thickness = t; }
    /// Number of sparks.
    void SetCount(int n) { _count = n < 1 ? 1 : n; }
    bool loop() const { return _loop; }
    void SetLoop(bool l) { _loop = l; }
    /// Destroy the object once a non-looping effect has played.
    void SetDestroyOnFinish(bool d) { _destroyOnFinish = d; }

    void Play();
    /// Seconds since the effect started.
    float elapsed() const { return _elapsed; }
    bool isPlaying() const { return _playing; }

    bool IsGround() const override { return _kind == Kind::Ring; }
    bool IsAnimated() const override { return true; }
    void Render(RenderContext& ctx) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Spark {
        Vector3 velocity;
        float size;
    };
    void Seed();

    Kind _kind = Kind::Ring;
    Color _color = Color::White();
    float _duration = 0.6f;
    float _startRadius = 0.2f, _endRadius = 1.f, _thickness = 0.08f;
    int _count = 12;
    bool _loop = false, _destroyOnFinish = false;
    float _elapsed = 0.f;
    bool _playing = false;
    Rng _rng;
    std::vector<Spark> _sparks;
};

}  // namespace engine
