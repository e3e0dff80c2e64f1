#include "presentation/BackgroundScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SpriteHelper.h"

void BackgroundScaler::Awake() {
    UpdateSprite();
    Reset();
}

void BackgroundScaler::UpdateSprite() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    m_sprite = renderer ? renderer->sprite() : nullptr;
}

engine::Camera* BackgroundScaler::ViewCamera() const {
    engine::Camera* c = _camera.Get();
    return c ? c : engine::Camera::main();
}

void BackgroundScaler::CheckResize() {
    OnScreenResize::CheckResize();
    engine::Camera* cam = ViewCamera();
    if (cam && cam->orthographicSize() != m_fCameraOrthographicSize) OnResize();
}

void BackgroundScaler::OnResize() {
    OnScreenResize::OnResize();
    engine::Camera* cam = ViewCamera();
    if (!cam) return;
    m_fCameraOrthographicSize = cam->orthographicSize();
    float w = SpriteHelper::GetWidth(m_sprite.get()), h = SpriteHelper::GetHeight(m_sprite.get());
    // Without a sprite there is nothing to cover; a zero size would give an infinite scale.
    if (w <= 0.f || h <= 0.f) return;
    float viewH = 2.f * m_fCameraOrthographicSize;
    float viewW = viewH * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    transform()->SetLocalScale(engine::Vector3(std::max(viewW / w, viewH / h)));
}
