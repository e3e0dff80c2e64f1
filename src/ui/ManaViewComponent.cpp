/*
 * Scales the first child to the share of mana held, starting from ManaMin.
 */
#include "ui/ManaViewComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "heroes/Configs.h"
#include "presentation/SceneObjectHelper.h"

void ManaViewComponent::Start() { OnManaChanged(Configs::ManaMin); }

void ManaViewComponent::OnManaChanged(int mana) {
    if (transform()->childCount() == 0) return;
    // The casts keep the fraction that integer division would drop, and the clamp holds the fill
    // between empty and full.
    float scale = std::clamp(static_cast<float>(mana) / static_cast<float>(Configs::ManaMax), 0.f, ScaleMax);
    SceneObjectHelper::SetScaleX(transform()->GetChild(0), scale);
}

float ManaViewComponent::FillScale() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->localScale().x : 0.f;
}
