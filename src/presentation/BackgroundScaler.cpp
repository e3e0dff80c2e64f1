/*
 * Covers the camera's view with a sprite by setting one uniform scale on its transform.
 * CheckResize lets the base class look at the screen first, then works out the view's height only
 * if SameView or the stored height reports a change. OnResize does the fit and stores the half
 * height that later checks compare against.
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
    // A sprite 10 units away under a 60 degree field of view gets 10 x tan(30) = about 5.77.
    return depth * std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
}

float BackgroundScaler::CoverScale(float spriteWidth, float spriteHeight, float viewHalfHeight, float screenAspect) {
    // Without a sprite there is nothing to cover; a zero size would give an infinite scale.
    if (!(spriteWidth > 0.f) || !(spriteHeight > 0.f) || !(viewHalfHeight > 0.f)) return 0.f;
    float viewH = 2.f * viewHalfHeight;
    float viewW = viewH * screenAspect;
    // A half height of 5 at aspect 1.6 is a view of 16 x 10; a 4 x 5 sprite needs 4 across and 2
    // up, so 4 wins and the sprite overhangs vertically.
    return std::max(viewW / spriteWidth, viewH / spriteHeight);
}

void BackgroundScaler::CheckResize() {
    OnScreenResize::CheckResize();
    engine::Camera* cam = ViewCamera();
    if (!cam) return;
    // The matrices are worked out only when something they come from moved.
    if (SameView(*cam) && m_fCameraOrthographicSize == _viewSize) return;
    if (ViewHalfHeight(*cam, transform()->position()) != m_fCameraOrthographicSize) OnResize();
    // A fit made between two checks changes the height and so defeats the shortcut above. The
    // starting values -2 and -1 differ for the same reason.
    _viewSize = m_fCameraOrthographicSize;
}

bool BackgroundScaler::SameView(const engine::Camera& camera) {
    // Every transform the view's height depends on, the camera's chain first; false stops.
    auto each = [&](auto&& take) {
        // The second chain starts at this object, so a fit that changes its scale makes the next
        // check record once more, find the same height and settle.
        for (const engine::Transform* from : {camera.transform(), transform()})
            for (const engine::Transform* t = from; t; t = t->parent())
                if (!take(Placement{t->GetHandle(), t->localPosition(), t->localRotation(), t->localScale()})) return;
    };
    const engine::Vector3 lens(camera.orthographic() ? 1.f : 0.f, camera.orthographicSize(), camera.fieldOfView());
    bool same = camera.GetHandle() == _viewCamera && lens == _lens;
    size_t n = 0;
    // The size test catches a chain that grew; the comparison after the walk catches one that
    // shrank.
    if (same) each([&](const Placement& p) { return same = n < _view.size() && _view[n++] == p; });
    if (same && n == _view.size()) return true;
    _view.clear();
    each([&](const Placement& p) {
        _view.push_back(p);
        return true;
    });
    _viewCamera = camera.GetHandle();
    _lens = lens;
    return false;
}

void BackgroundScaler::OnResize() {
    OnScreenResize::OnResize();
    engine::Camera* cam = ViewCamera();
    if (!cam) return;
    m_fCameraOrthographicSize = ViewHalfHeight(*cam, transform()->position());
    float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    float scale = CoverScale(SpriteHelper::GetWidth(m_sprite.get()), SpriteHelper::GetHeight(m_sprite.get()),
                             m_fCameraOrthographicSize, aspect);
    // With no size to fit, the old scale stays.
    if (scale > 0.f) transform()->SetLocalScale(engine::Vector3(scale));
}
