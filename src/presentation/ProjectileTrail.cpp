/*
 * Start builds the copies from the billboard on the same object, invisible at first. Each
 * LateUpdate then records the projectile's position in a ring buffer and moves the copies to older
 * entries, refreshing picture, size and opacity from the head. If Start finds no billboard, no
 * copies are made and LateUpdate returns at once.
 */
#include "presentation/ProjectileTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BillboardRenderer.h"

namespace {
constexpr float kFirstAlpha = 0.55f;
constexpr float kFirstSize = 0.6f;
constexpr float kSizeStep = 0.15f;
}  // namespace

// Call it before Start, which hands the angle to the copies; a later call does not reach them.
void ProjectileTrail::Init(float artDegrees) { _artDegrees = artDegrees; }

void ProjectileTrail::Start() {
    engine::BillboardRenderer* head = GetComponent<engine::BillboardRenderer>();
    _head = head;
    if (!head) return;
    for (int i = 0; i < kCopies; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Trail", transform());
        auto* copy = go->AddComponent<engine::BillboardRenderer>();
        copy->SetImage(head->image());
        copy->SetAnchor(head->anchor());
        copy->SetAlignToMotion(true, _artDegrees);
        copy->SetSortingOrder(head->sortingOrder() - 1 - i);
        copy->SetColor(engine::Color(1.f, 1.f, 1.f, 0.f));  // shown once there is a path behind
        _copies[static_cast<size_t>(i)] = copy;
    }
}

void ProjectileTrail::LateUpdate() {
    const engine::BillboardRenderer* head = _head.Get();
    if (!head) return;
    _history[static_cast<size_t>(_next)] = transform()->position();
    _next = (_next + 1) % kHistory;
    if (_count < kHistory) ++_count;
    for (int i = 0; i < kCopies; ++i) {
        engine::BillboardRenderer* copy = _copies[static_cast<size_t>(i)].Get();
        if (!copy) continue;
        // The copies trail by 3 and 6 frames, hence 7 entries: the newest plus six older ones.
        const int back = (i + 1) * kSpacing;
        if (back >= _count) continue;
        // The newest entry sits just before _next; `back` frames before it is where the copy goes.
        const int at = ((_next - 1 - back) % kHistory + kHistory) % kHistory;
        // Set in world space every frame, since a child would otherwise travel with the
        // projectile. With _next = 2 the second copy computes (2 - 1 - 6) % 7 = -5, shifted to 2,
        // the oldest entry.
        copy->transform()->SetPosition(_history[static_cast<size_t>(at)]);
        copy->SetImage(head->image());
        // Each copy smaller than the last: a streak that narrows behind the shot, and cheap to draw.
        if (const engine::ArtImagePtr& image = head->image(); image && image->decoded() && image->look().pixelsPerUnit > 0.f)
            copy->SetHeight(image->canvas().y / image->look().pixelsPerUnit * (kFirstSize - kSizeStep * static_cast<float>(i)));
        // Gives 1 and 0.5, so under an opaque head the alphas are 0.55 and 0.275.
        const float fade = 1.f - static_cast<float>(i) / static_cast<float>(kCopies);
        copy->SetColor(engine::Color(1.f, 1.f, 1.f, kFirstAlpha * fade * head->color().a));
    }
}
