/*
 * Draws a hit point bar by scaling the first child and placing divider lines. Construct must come
 * first: it picks the sprite and colour for the side, measures the frame and stores the total that
 * OnHpChanged later divides by.
 */
#include "ui/HpViewComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "presentation/SceneObjectHelper.h"

// Adding HpBase - 1 rounds the division up: 250 gives 499 / 250 = 1, while 251 gives 500 / 250 =
// 2.
int HpViewComponent::SegmentCount(int totalHp) { return totalHp <= 0 ? 0 : (totalHp + HpBase - 1) / HpBase; }

void HpViewComponent::Construct(int totalHp, EntityType type) {
    engine::SpriteRenderer* frame = _ui.spriteRender.Get();
    if (frame) frame->SetSprite(type == EntityType::Enemy ? _ui.enemySprite : _ui.playerSprite);
    if (transform()->childCount() > 0)
        if (auto* fill = transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>())
            fill->SetColor(type == EntityType::Enemy ? _ui.enemyFill : _ui.playerFill);
    _totalHp = totalHp;
    _minPos = 0.f;
    // The right extent of the frame: from its pivot to its right edge.
    const engine::SpritePtr& sprite = frame ? frame->sprite() : nullptr;
    // A sprite 200 pixels wide with its pivot at 100 and 100 pixels per unit gives 1.0; without a
    // sprite the extent is 0.
    _maxPos = sprite ? (static_cast<float>(sprite->width()) - sprite->pivotPixels().x) / sprite->pixelsPerUnit : 0.f;
    CreatLine(SegmentCount(totalHp));
}

void HpViewComponent::CreatLine(int factor) {
    if (factor == 1) return;
    engine::Transform* parent = _ui.parentLine.Get();
    if (!parent) return;
    SceneObjectHelper::ClearChild(parent);
    const int count = std::clamp(factor, 1, kMaxLines);
    for (int i = 1; i <= count; ++i) {
        engine::GameObject* line = _ui.hpLine ? SceneObjectHelper::CreateLocal(_ui.hpLine, parent, engine::Vector3(0.f)) : nullptr;
        if (!line) return;
        // With 4 lines and an extent of 2, they land at 0.5, 1, 1.5 and 2, the last on the right
        // edge.
        SceneObjectHelper::SetLocalPositionX(line->transform(), _maxPos / static_cast<float>(count) * static_cast<float>(i) + _minPos);
    }
}

void HpViewComponent::OnHpChanged(int hp) {
    // Guards the division below, and also covers calls made before Construct.
    if (_totalHp == 0) return;
    engine::Transform* frame = transform();
    if (frame->childCount() == 0) return;
    float scale = std::clamp(static_cast<float>(hp) / static_cast<float>(_totalHp), 0.f, ScaleMax);
    SceneObjectHelper::SetScaleX(frame->GetChild(0), scale);
}

float HpViewComponent::FillScale() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->localScale().x : 0.f;
}
