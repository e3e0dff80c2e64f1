#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "presentation/OnScreenResize.h"

/// Scales its sprite so it covers the camera's whole view without distortion, again whenever
/// the screen or the view's size changes. The sprite is taken to face the camera, centred on
/// its view. For an orthographic camera the view is 2 x orthographic size high; for a
/// perspective camera it is the view's height at the sprite's distance, 2 d tan(fov / 2).
/// Only the picture shows the fit, so it is checked only when a picture is made.
class BackgroundScaler : public OnScreenResize {
public:
    engine::Ref<engine::Camera> _camera;  // the main camera when empty
    /// Half the view's height where the sprite stands, at the last fit (-1: not fitted yet). For
    /// a perspective camera it is d tan(fov / 2), which plays the orthographic size's part.
    float m_fCameraOrthographicSize = -1.f;

    /// Re-reads the sprite of the object's sprite renderer.
    void UpdateSprite();
    const engine::SpritePtr& sprite() const { return m_sprite; }
    void OnResize() override;
    void CheckResize() override;

    /// The scale at which a sprite of w x h world units covers a view of viewHalfHeight (half its
    /// height) on a screen of the given aspect: the larger of the two ratios; 0 without a size.
    static float CoverScale(float spriteWidth, float spriteHeight, float viewHalfHeight, float screenAspect);
    /// Half the camera's view height at the depth of `where` (for a perspective camera; the
    /// orthographic size for an orthographic one); 0 where nothing in front of the camera.
    static float ViewHalfHeight(const engine::Camera& camera, const engine::Vector3& where);

protected:
    void Awake() override;
    void OnWillDraw() override { CheckResize(); }

private:
    engine::Camera* ViewCamera() const;
    /// Whether the view's height here would come out as at the last check: the same camera and
    /// lens, and the same local placement of every transform above the camera and above this
    /// object. Records the present state when it differs.
    bool SameView(const engine::Camera& camera);
    engine::SpritePtr m_sprite;
    struct Placement {
        engine::Handle transform;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        bool operator==(const Placement&) const = default;
    };
    std::vector<Placement> _view;  // the camera's chain, then this object's
    engine::Handle _viewCamera;
    engine::Vector3 _lens{0.f};    // orthographic, its size, field of view
    float _viewSize = -2.f;        // m_fCameraOrthographicSize after the last check
};
