/*
 * Scales a background sprite evenly so that it covers the camera's whole view. The resize check
 * also compares the view's half height with the one last used, so a zoom or camera move triggers a
 * new fit as well.
 */
#include "presentation/BackgroundScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SpriteHelper.h"

void BackgroundScaler::Awake() {
    UpdateSprite();
    Reset();
}

void BackgroundScaler::UpdateSprite() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    // OnResize measures this stored sprite, so call UpdateSprite again after the renderer gets
    // another one.
    m_sprite = renderer ? renderer->sprite() : nullptr;
}

engine::Camera* BackgroundScaler::ViewCamera() const {
    engine::Camera* c = _camera.Get();
    return c ? c : engine::Camera::main();
}

float BackgroundScaler::ViewHalfHeight(const engine::Camera& camera, const engine::Vector3& where) {
    if (camera.orthographic()) return camera.orthographicSize();
    float depth = camera.WorldToCameraSpace(where).z;
    if (!(depth > 0.f)) return 0.f;  // behind the camera: there is no view to cover there
    // At depth 10 with a 60 degree field of view this gives 10 * tan(30°), about 5.77.
    return depth * std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
}

float BackgroundScaler::CoverScale(float spriteWidth, float spriteHeight, float viewHalfHeight, float screenAspect) {
    // Without a sprite there is nothing to cover; a zero size would give an infinite scale.
    if (!(spriteWidth > 0.f) || !(spriteHeight > 0.f) || !(viewHalfHeight > 0.f)) return 0.f;
    float viewH = 2.f * viewHalfHeight;
    float viewW = viewH * screenAspect;
    // A 4 by 3 sprite, half height 5 and aspect 2 give a 20 by 10 view and ratios 5 and 3.33; the
    // larger covers both directions.
    return std::max(viewW / spriteWidth, viewH / spriteHeight);
}

void BackgroundScaler::CheckResize() {
    OnScreenResize::CheckResize();
    engine::Camera* cam = ViewCamera();
    if (cam && ViewHalfHeight(*cam, transform()->position()) != m_fCameraOrthographicSize) OnResize();
}

void BackgroundScaler::OnResize() {
    OnScreenResize::OnResize();
    engine::Camera* cam = ViewCamera();
    if (!cam) return;
    m_fCameraOrthographicSize = ViewHalfHeight(*cam, transform()->position());
    float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    float scale = CoverScale(SpriteHelper::GetWidth(m_sprite.get()), SpriteHelper::GetHeight(m_sprite.get()),
                             m_fCameraOrthographicSize, aspect);
    // A result of 0 means nothing could be measured, so the previous scale stays.
    if (scale > 0.f) transform()->SetLocalScale(engine::Vector3(scale));
}
