#include "presentation/TurntableModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"

namespace {
// The painted shadow's middle sits this share of the picture above the visible part's bottom.
constexpr float kShadowLift = 0.1f;
}  // namespace

float TurntableModel::WidthFor(const engine::Vector3& forward, const engine::Vector3& right) {
    // The card's plane holds the facing and the vertical: its width on screen is the facing's
    // share along the camera's right.
    return std::max(std::fabs(forward.x * right.x + forward.z * right.z), kEdge);
}

void TurntableModel::Start() {
    engine::GameObject* pedestal = engine::GameObject::Create("Pedestal", transform());
    _pedestal = pedestal->transform();
    auto* disc = pedestal->AddComponent<engine::ModelRenderer>();
    disc->SetShape(engine::ModelRenderer::Shape::Disc);
    disc->SetRadius(0.42f);
    disc->SetHeight(0.2f);
    disc->SetColor(engine::Color::FromBytes(46, 52, 68));
    disc->SetBorderColor(engine::Color::FromBytes(246, 190, 64));
    disc->SetBorderWidth(0.08f);
    disc->SetShowPointer(true);
    disc->SetPointerColor(engine::Color::FromBytes(246, 190, 64));
    // Under the unit, never over its feet.
    disc->SetSortingOrder(-50);
}

void TurntableModel::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 right = camera->transform()->right();
    for (engine::BillboardRenderer* card : _cards.Get(gameObject())) {
        card->SetWidthScale(WidthFor(card->transform()->forward(), right));
        card->SetShadow(0.f);  // the pedestal is its ground
        if (card->gameObject() != _placedFor.Get()) PlacePedestal(*card);
    }
}

void TurntableModel::PlacePedestal(const engine::BillboardRenderer& card) {
    // The set paints each unit's shadow into its frames, a little below the point the unit is
    // placed on, and by a different amount per unit: the pedestal goes under that shadow,
    // measured once per model on its first drawn frame (so it does not bob with the frames).
    engine::Transform* pedestal = _pedestal.Get();
    const engine::ArtImagePtr& image = card.image();
    if (!pedestal || !image || !image->decoded() || image->canvas().y <= 0.f || image->look().pixelsPerUnit <= 0.f) return;
    _placedFor = card.gameObject();
    const float h = card.DrawnHeight();
    const float bottom = 1.f - image->trim().w / image->canvas().y;  // share of the picture under its visible part
    pedestal->SetLocalPosition({0.f, std::min((bottom + kShadowLift - card.anchor()) * h, 0.f), 0.f});
}
