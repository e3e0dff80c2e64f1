#include "presentation/TurntableModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"

float TurntableModel::WidthFor(const engine::Vector3& forward, const engine::Vector3& right) {
    // The card's plane holds the facing and the vertical: its width on screen is the facing's
    // share along the camera's right.
    return std::max(std::fabs(forward.x * right.x + forward.z * right.z), kEdge);
}

void TurntableModel::Start() {
    engine::GameObject* pedestal = engine::GameObject::Create("Pedestal", transform());
    pedestal->transform()->SetLocalPosition(engine::Vector3(0.f));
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
    for (engine::BillboardRenderer* card : gameObject()->GetComponentsInChildren<engine::BillboardRenderer>()) {
        card->SetWidthScale(WidthFor(card->transform()->forward(), right));
        card->SetShadow(0.f);  // the pedestal is its ground
    }
}
