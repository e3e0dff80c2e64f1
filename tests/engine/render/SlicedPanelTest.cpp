// A nine-sliced panel drawn at fractional sizes, as a pulsing button is, shows no seams.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/Display.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SlicedPanelTest : public ct::test::EngineFixture {
protected:
    void TearDown() override {
        Display::Shutdown();
        EngineFixture::TearDown();
    }
};

TEST_F(SlicedPanelTest, ScaledPanelsHaveNoSeamsBetweenTheirParts) {
    Display::Options o;
    // A headless display draws nothing, so the screenshot would have no panels in it.
    o.mode = Display::Mode::Offscreen;
    ASSERT_TRUE(Display::Init(o));
    SpriteAtlas::AddBuiltins();
    const Color fill = Color::FromBytes(70, 170, 90);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    // Fractions on every edge and seam, from the positions and from the scale.
    const float scales[] = {1.f, 1.037f, 1.1f, 1.173f, 1.2f};
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::CreateUI("Panel" + std::to_string(i), canvas->transform());
        RectTransform* rt = go->rectTransform();
        // With anchors and pivot at the lower left, anchoredPosition is the panel's lower left
        // corner and scaling leaves that corner in place. The pixel ranges computed below depend
        // on this.
        rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0.f);
        // The widest panel is 150 x 1.2 = 180, so a step of 240 keeps the panels apart.
        rt->anchoredPosition = {40.3f + 240.f * static_cast<float>(i), 300.45f};
        rt->sizeDelta = {150.f, 64.f};
        go->transform()->SetLocalScale({scales[i], scales[i], 1.f});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(SpriteAtlas::Get("rounded"));
        image->SetType(Image::Type::Sliced);
        image->SetColor(fill);
    }
    World::RunFrame();
    const std::string path = (std::filesystem::temp_directory_path() / "ct_sliced_panels.png").string();
    ASSERT_TRUE(Display::Screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in memory as R, G, B, A on either byte order, which the byte-wise
    // comparison below needs whatever format the file loaded as.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(img, nullptr);
    // Surface rows run from the top down while panel positions count from the bottom, hence h - 1
    // - yFromBottom. The point must lie inside the picture. A difference of 2 per channel is let
    // through for rounding.
    auto near = [&](int x, int yFromBottom) {
        const uint8_t* p = static_cast<const uint8_t*>(img->pixels) + (img->h - 1 - yFromBottom) * img->pitch + x * 4;
        return std::abs(p[0] - 70) <= 2 && std::abs(p[1] - 170) <= 2 && std::abs(p[2] - 90) <= 2;
    };
    for (int i = 0; i < 5; ++i) {
        // Two pixels are left off at each end to stay clear of partly covered edges. Panel 1
        // starts at x0 = 280.3 and is 150 x 1.037 = 155.55 wide, so it ends at 435.85 and columns
        // 282 to 433 are read.
        const float x0 = 40.3f + 240.f * static_cast<float>(i), y0 = 300.45f;
        // A cross through the panel, clear of its rounded corners: every pixel of it is the fill.
        const int left = static_cast<int>(x0) + 2, right = static_cast<int>(x0 + 150.f * scales[i]) - 2;
        const int bottom = static_cast<int>(y0) + 2, top = static_cast<int>(y0 + 64.f * scales[i]) - 2;
        const int midX = static_cast<int>(x0 + 75.f * scales[i]), midY = static_cast<int>(y0 + 32.f * scales[i]);
        // The middle row crosses the two upright seams of the nine parts and the middle column the
        // two level ones.
        for (int x = left; x <= right; ++x) EXPECT_TRUE(near(x, midY)) << "panel " << i << " column " << x;
        for (int y = bottom; y <= top; ++y) EXPECT_TRUE(near(midX, y)) << "panel " << i << " row " << y;
    }
    SDL_FreeSurface(img);
}

}  // namespace
