/*
 * Init picks one of three backends, and the frame loop then drives it: a feed drains SDL events
 * into Input, and a Present-stage hook builds the draw list and renders it. Falling back from
 * Windowed to Offscreen rewrites _mode, so later code tests _mode and not the requested option.
 * All state is static and shared by these methods, and Shutdown removes the callbacks before it
 * frees what they use.
 */
#include "engine/app/Display.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Taken while the program loads, so the first frame's log says how long start-up took.
const auto kLoaded = std::chrono::steady_clock::now();
bool firstFrameLogged = false;
}  // namespace

// Gives a scene without a main camera a fixed dark colour, so a frame has a defined background
// either way.
static Color ClearColour() {
    if (Camera* c = Camera::main()) return c->backgroundColor();
    return Color::FromBytes(38, 44, 56);
}

bool Display::Init(const Options& o) {
    // A second Init starts over, so the drawing hook and the feed are not registered twice and the
    // old window is released first.
    if (_initialized) Shutdown();
    Screen::SetResolution(o.width, o.height);
    SpriteAtlas::AddBuiltins();
    _mode = o.mode;
    _quit = false;
    if (_mode == Mode::Windowed) {
        // No display server: the dummy video driver still gives a window (in memory) to draw into.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Warn("no video ({}); drawing offscreen", SDL_GetError());
            _mode = Mode::Offscreen;
        } else {
            // Set as soon as the subsystem is up, even if the window then fails, so that Shutdown
            // balances SDL_InitSubSystem with one quit.
            _ownsVideo = true;
            _window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (_window) _renderer = SdlRenderer::CreateForWindow(_window, o.renderer, o.vsync);
            // Catches both failures: no window, or a window that no renderer could be made for.
            if (!_renderer) {
                Log::Warn("no window ({}); drawing offscreen", SDL_GetError());
                if (_window) SDL_DestroyWindow(_window);
                _window = nullptr;
                _mode = Mode::Offscreen;
            } else {
                // A frame that draws what the window already shows is left out.
                static_cast<SdlRenderer*>(_renderer.get())->SetSkipUnchangedFrames(true);
                // The drawable can be larger than the requested size on a high-DPI display, so the
                // Screen takes the renderer's size before the first frame.
                Resized();
                _feed = Input::AddFeed([] { PumpEvents(); });
            }
        }
    }
    // A separate test and not an else, because a failed window has just changed _mode to Offscreen
    // and must land here.
    if (_mode == Mode::Offscreen) {
        _renderer = SdlRenderer::CreateSoftware(o.width, o.height);
        if (!_renderer) return false;
    }
    if (_mode == Mode::Headless) _renderer = std::make_unique<NullRenderer>();
    Input::Install();
    EventSystem::Install();
    _renderHook = World::AddHook(World::Stage::Present, [] { RenderFrame(); });
    _initialized = true;
    return true;
}

void Display::Shutdown() {
    // The callbacks use the renderer and the window, so they go first. An id of 0 means nothing
    // was registered.
    if (_renderHook) World::RemoveHook(_renderHook);
    if (_feed) Input::RemoveFeed(_feed);
    _renderHook = _feed = 0;
    // The renderer was made for the window, so it has to go before the window is destroyed.
    _renderer.reset();
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _ownsVideo = false;
    _list.Clear();
    _initialized = false;
}

void Display::Resized() {
    if (!_window || !_renderer) return;
    auto* r = static_cast<SdlRenderer*>(_renderer.get());
    Screen::SetResolution(r->width(), r->height());
}

void Display::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Only noted here; the rest of the queue is still drained, and the owner of the loop
            // reads quitRequested.
            _quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized();
        // An exposed window may have lost its contents, and a renderer that skips unchanged frames
        // has to be told so.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED && _renderer)
            static_cast<SdlRenderer*>(_renderer.get())->Invalidate();
        // Asked again for each event, since a resize earlier in the same batch changes the answer.
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        SdlInput::Handle(e, w, h);
    }
}

void Display::RenderFrame() {
    if (!_renderer || _mode == Mode::Headless) return;
    SceneRenderer::Build(_list, Camera::main());
    _renderer->Render(_list, ClearColour());
    _renderer->Present();
    if (!firstFrameLogged) {
        firstFrameLogged = true;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kLoaded).count();
        Log::Info("first frame drawn {} ms after start", ms);
    }
}

// Builds a list of its own, so lastDrawList still shows the last frame. Offscreen reuses the live
// renderer; the other modes draw with a temporary software one that is dropped on return.
bool Display::Screenshot(const std::string& path) {
    SpriteAtlas::AddBuiltins();
    DrawList list;
    SceneRenderer::Build(list, Camera::main());
    if (_mode == Mode::Offscreen && _renderer) {
        _renderer->Render(list, ClearColour());
        return _renderer->SavePNG(path);
    }
    auto soft = SdlRenderer::CreateSoftware(Screen::width(), Screen::height());
    if (!soft) return false;
    soft->Render(list, ClearColour());
    return soft->SavePNG(path);
}

}  // namespace engine
