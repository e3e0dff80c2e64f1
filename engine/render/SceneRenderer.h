#pragma once
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

/// Turns the active scene into a frame's draw list: the world through the camera (ground pass,
/// then the rest, each by sorting order and back to front), then the root canvases on top.
class SceneRenderer {
public:
    /// Runs the world's draw-time work (Behaviour::OnWillDraw), then clears `list` and fills it.
    /// Without a camera only the interface is drawn.
    static void Build(DrawList& list, const Camera* camera);
};

/// A drawing backend: draws a frame's list. NullRenderer (headless) draws nothing;
/// SdlRenderer draws with SDL_Renderer.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// Clears to `clear`, then draws the list in order.
    virtual void Render(const DrawList& list, const Color& clear) = 0;
    /// Shows the frame (windowed backends).
    virtual void Present() {}
    /// Writes the last drawn frame as a PNG; false (logged) where it cannot.
    virtual bool SavePNG(const std::string& path);
};

/// Draws nothing; counts what it was given (headless runs and tests).
class NullRenderer : public Renderer {
public:
    void Render(const DrawList& list, const Color& clear) override;
    int frames() const { return _frames; }
    size_t lastCommandCount() const { return _lastCommands; }

private:
    int _frames = 0;
    size_t _lastCommands = 0;
};

}  // namespace engine
