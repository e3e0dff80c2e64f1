/*
 * Draws the debug overlay of the match screen: stored world lines become thin screen quads, and
 * the ImGui windows are added after them. LateUpdate runs the window callbacks, and Populate only
 * picks up their finished triangles.
 */
#include "debug/DebugLayer.h"

#include <cmath>

#include "debug/DebugHelper.h"
#include "debug/FPSDisplay.h"
#include "debug/GUIHelper.h"
#include "debug/ImGuiBridge.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

engine::GameObject* DebugLayer::Build(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::CreateUI("DebugLayer", parent);
    go->rectTransform()->StretchFull();
    auto* layer = go->AddComponent<DebugLayer>();
    layer->SetRaycastTarget(false);
    engine::GameObject* fps = engine::GameObject::CreateUI("FPSDisplay", go->transform());
    fps->rectTransform()->StretchFull();
    fps->AddComponent<FPSDisplay>();
    go->SetActive(false);
    return go;
}

// Unscaled time keeps the windows running at normal speed while the game's time scale is changed
// or zero.
void DebugLayer::LateUpdate() { GUIHelper::RunFrame(engine::Time::unscaledDeltaTime()); }

void DebugLayer::Populate(engine::DrawList& list, float, const Placement&) {
    if (engine::Camera* cam = engine::Camera::main()) {
        for (const DebugHelper::Line& l : DebugHelper::Lines()) {
            engine::Vector3 a = cam->WorldToScreenPoint(l.a), b = cam->WorldToScreenPoint(l.b);
            // A line with either end not in front of the camera is dropped whole, not clipped.
            if (a.z <= 0.f || b.z <= 0.f) continue;
            engine::Vector2 d(b.x - a.x, b.y - a.y);
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            if (len <= 0.f) continue;
            // Half the width along the unit normal: a line from (0,0) to (10,0) gives n = (0,1), a
            // quad 2 pixels thick. The length check above prevents a division by zero.
            engine::Vector2 n(-d.y / len * kLineWidth * 0.5f, d.x / len * kLineWidth * 0.5f);
            list.AddConvex({{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}}, l.color);
        }
    }
    ImGuiBridge::Populate(list);
}
