#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "support/BattleScene.h"
#include "support/EngineFixture.h"
#include "support/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

constexpr int kW = 640, kH = 360;

// A window on a virtual X server of the test's own, drawn through Mesa's OpenGL.
class GpuRendererTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        // The X11 client, D-Bus and Mesa keep a few small allocations past their shutdown (the GL
        // driver is even unloaded by then); they are the libraries', not ours.
        __lsan_disable();
#endif
        _x = std::make_unique<ct::test::XvfbServer>(kW, kH);
        if (!_x->running()) GTEST_SKIP() << "no X server could be started, so the GPU path is not tested here: " << _x->error();
        setenv("DISPLAY", _x->display().c_str(), 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("gpu test", 0, 0, kW, kH, 0);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        Screen::SetResolution(kW, kH);
    }
    void TearDown() override {
        if (_window) SDL_DestroyWindow(_window);
        if (_x && _x->running()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _x.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        EngineFixture::TearDown();
    }

    struct Difference {
        double mean = 0;     // mean absolute difference per channel, 0..255
        double far = 0;      // share of pixels with a channel more than 64 apart
        size_t colours = 0;  // distinct colours in the GPU frame (a blank frame has one)
    };
    static Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        Difference d;
        std::set<uint32_t> colours;
        size_t farCount = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            int worst = 0;
            for (int s = 0; s < 24; s += 8) {
                const int delta = std::abs(static_cast<int>((a[i] >> s) & 0xff) - static_cast<int>((b[i] >> s) & 0xff));
                d.mean += delta;
                worst = std::max(worst, delta);
            }
            if (worst > 64) ++farCount;
            if (colours.size() < 1000) colours.insert(a[i] & 0xffffffu);
        }
        d.mean /= static_cast<double>(a.size()) * 3.0;
        d.far = static_cast<double>(farCount) / static_cast<double>(a.size());
        d.colours = colours.size();
        return d;
    }

    std::unique_ptr<ct::test::XvfbServer> _x;
    SDL_Window* _window = nullptr;
};

TEST_F(GpuRendererTest, DrawsTheSameFramesAsTheSoftwareRenderer) {
    auto gpu = SdlRenderer::CreateForWindow(_window, RenderPath::Gpu, false);
    ASSERT_TRUE(gpu);
    ASSERT_TRUE(gpu->accelerated()) << "got " << gpu->description();
    auto soft = SdlRenderer::CreateSoftware(kW, kH);
    ASSERT_TRUE(soft);
    std::vector<GameObject*> tokens;
    // A battle in miniature: board, tokens with glyphs, bars, a sliced panel with rich text.
    Camera* cam = ct::test::BattleScene::Build(8, ct::test::BattleScene::kAll, {}, &tokens);
    DrawList list;
    std::vector<uint32_t> a, b;
    // The first frame draws the board afresh, the second copies the kept board, the third moves a token.
    for (int frame = 0; frame < 3; ++frame) {
        if (frame == 2) tokens[0]->transform()->SetPosition({0.5f, 0.f, 0.5f});
        SceneRenderer::Build(list, cam);
        gpu->Render(list, cam->backgroundColor());
        soft->Render(list, cam->backgroundColor());
        int w = 0, h = 0, sw = 0, sh = 0;
        ASSERT_TRUE(gpu->ReadPixels(a, w, h));
        ASSERT_TRUE(soft->ReadPixels(b, sw, sh));
        gpu->Present();
        ASSERT_EQ(w, sw);
        ASSERT_EQ(h, sh);
        const Difference d = Compare(a, b);
        EXPECT_GT(d.colours, 50u) << "frame " << frame << ": the GPU drew a blank picture";
        // Filtering and edge rules differ by a shade here and there; shapes, texts and colours agree.
        EXPECT_LT(d.mean, 0.8) << "frame " << frame;
        EXPECT_LT(d.far, 0.006) << "frame " << frame;
    }
    EXPECT_EQ(gpu->groundRedraws(), 1) << "the board was kept in a texture between frames";
}

TEST_F(GpuRendererTest, AutoPassesOverAnOpenGlThatDrawsOnTheCpu) {
    // Xvfb has no GPU: its OpenGL is Mesa's llvmpipe, slower than our own spans. Auto either
    // finds no GPU device at all or sees the CPU rasteriser, and says which.
    auto chosen = SdlRenderer::CreateForWindow(_window, RenderPath::Auto, false);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->accelerated());
    const std::string& why = chosen->description();
    EXPECT_TRUE(why.find("no GPU device") != std::string::npos || why.find("draws on the CPU") != std::string::npos) << why;
}

}  // namespace
