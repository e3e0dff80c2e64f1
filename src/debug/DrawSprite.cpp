/*
 * Submits the sprite's outline again on each Update with the default duration of 0, so it follows
 * the object and leaves no trail. Nothing is drawn without a renderer and a sprite.
 */
#include "debug/DrawSprite.h"

#include "debug/DebugHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void DrawSprite::Update() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return;
    const engine::Vector3 p = transform()->position();
    // Half the width in world units: 200 pixels give 200 x 0.01 x 0.5 = 1.
    const float hw = static_cast<float>(renderer->sprite()->width()) * 0.01f * 0.5f;
    const float hh = static_cast<float>(renderer->sprite()->height()) * 0.01f * 0.5f;
    const engine::Color blue(0.f, 0.f, 1.f, 1.f);
    engine::Vector3 c[4] = {p + engine::Vector3(-hw, -hh, 0), p + engine::Vector3(hw, -hh, 0), p + engine::Vector3(hw, hh, 0), p + engine::Vector3(-hw, hh, 0)};
    for (int i = 0; i < 4; ++i) DebugHelper::DrawLine(c[i], c[(i + 1) % 4], blue);
}
