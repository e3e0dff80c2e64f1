#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "presentation/OnScreenResize.h"

/// Scales its sprite so it covers the camera's whole orthographic view without distortion,
/// again whenever the screen or the view size changes.
class BackgroundScaler : public OnScreenResize {
public:
    engine::Ref<engine::Camera> _camera;  // the main camera when empty
    float m_fCameraOrthographicSize = -1.f;

    /// Re-reads the sprite of the object's sprite renderer.
    void UpdateSprite();
    const engine::SpritePtr& sprite() const { return m_sprite; }
    void OnResize() override;
    void CheckResize() override;

protected:
    void Awake() override;

private:
    engine::Camera* ViewCamera() const;
    engine::SpritePtr m_sprite;
};
