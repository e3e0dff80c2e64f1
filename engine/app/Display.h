#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/RenderPath.h"

struct SDL_Window;

namespace engine {


/// Owns the window (or the offscreen surface) and the renderer, and draws every frame in the
/// frame loop's Render stage: the scene through Camera::main(), then the interface.
///  - Headless: no window, NullRenderer; nothing is drawn (screenshots still work).
///  - Windowed: an SDL window; its events feed Input; resizing keeps the layout (the Screen
///    follows the window's drawable size). Without a display server it uses SDL's in-memory
///    "dummy" video driver; when no window can be made at all it falls back to Offscreen.
///  - Offscreen: SDL's software renderer into a surface; no display needed.
class Display {
public:
    enum class Mode { Headless, Windowed, Offscreen };
    struct Options {
        Mode mode = Mode::Headless;
        int width = 1280;
        int height = 720;
        std::string title = "Crystal Tactics";
        /// How a window draws (offscreen frames always use the software renderer).
        RenderPath renderer = RenderPath::Auto;
        bool vsync = false;
    };

    /// Sets the Screen to the size, makes the backend, paints the built-in sprites and hooks
    /// drawing, Input and the EventSystem into the frame loop.
    /// False (logged) when nothing could be made; Headless always succeeds.
    static bool Init(const Options& options);
    static void Shutdown();
    static bool initialized() { return _initialized; }
    static Mode mode() { return _mode; }
    static Renderer* renderer() { return _renderer.get(); }

    /// Draws the current scene with the backend and presents it.
    static void RenderFrame();
    /// Draws the current scene with SDL's software renderer at the Screen's size and writes a
    /// PNG, in any mode. False (logged) on failure.
    static bool Screenshot(const std::string& path);
    /// The window was closed.
    static bool quitRequested() { return _quit; }
    /// The list drawn by the last RenderFrame.
    static const DrawList& lastDrawList() { return _list; }

private:
    static void PumpEvents();
    static void Resized();

    static inline bool _initialized = false;
    static inline Mode _mode = Mode::Headless;
    static inline std::unique_ptr<Renderer> _renderer;
    static inline SDL_Window* _window = nullptr;
    static inline bool _ownsVideo = false;
    static inline bool _quit = false;
    static inline DrawList _list;
    static inline int _renderHook = 0;
    static inline int _feed = 0;
};

}  // namespace engine
