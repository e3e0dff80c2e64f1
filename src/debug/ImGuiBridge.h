#pragma once
#include "engine/render/DrawList.h"

/// Runs Dear ImGui on the engine's own input and draws its output into the frame's draw list, so
/// debug windows work in every backend (windowed, offscreen, screenshots).
class ImGuiBridge {
public:
    /// Opens a frame for the current screen and pointer; false without ImGui.
    static bool BeginFrame(float deltaTime);
    static void EndFrame();
    static bool InFrame();
    /// Adds the last finished frame's triangles.
    static void Populate(engine::DrawList& list);
    static void Shutdown();
};
