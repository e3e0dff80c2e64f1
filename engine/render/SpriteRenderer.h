#pragma once
#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A tinted sprite in the world: a quad of the sprite's size in world units (pixels over its
/// pixels per unit) around its pivot, in the object's local x-y plane, scaled by the object.
/// A sprite lying flat (its plane within about 45 degrees of the ground) draws in the ground
/// pass. The colour's alpha is the fade a tween drives.
class SpriteRenderer : public RendererComponent {
public:
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr s) { _sprite = std::move(s); }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }

    bool IsGround() const override;
    void Render(RenderContext& ctx) override;

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
};

}  // namespace engine
