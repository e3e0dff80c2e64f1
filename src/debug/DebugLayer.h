#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

/// The debug layer of the match screen: the frame-rate display, the debug lines of DebugHelper
/// and GizmosHelper projected through the main camera, and the ImGui windows of GUIHelper.
/// The top bar's debug switch shows and hides it.
class DebugLayer : public engine::Graphic {
public:
    /// The layer under `parent`, hidden; returns its object.
    static engine::GameObject* Build(engine::Transform* parent);
    void Populate(engine::DrawList& list, float groupAlpha, const Placement& at) override;
    bool Raycast(const engine::Vector2&) const override { return false; }
    /// Screen thickness of a debug line, in pixels.
    static constexpr float kLineWidth = 2.f;

protected:
    void LateUpdate() override;
};
