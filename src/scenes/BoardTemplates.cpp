#include "scenes/BoardTemplates.h"

#include "board/CellPoint.h"
#include "engine/core/GameObject.h"

namespace {
engine::Prefab Cell(const char* name) {
    return {name, [name] {
                auto* go = engine::GameObject::Create(name);
                go->AddComponent<::CellPoint>();
                auto* sprite = engine::GameObject::Create("Sprite", go->transform());
                // Lies flat on the ground plane.
                sprite->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
                return go;
            }};
}
}  // namespace

engine::Prefab BoardTemplates::CellPoint() { return Cell("CellPoint"); }
engine::Prefab BoardTemplates::CellPoint2() { return Cell("CellPoint2"); }
