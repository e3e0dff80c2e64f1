/*
 * Renders the Gallery scene without a window and inspects the PNG it saves, then checks that a
 * screenshot which can't be written is reported. The picture is judged by its size and by sampled
 * statistics, not against a stored image, so changes to the drawing don't break the test as long
 * as the frame stays full and varied.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <set>
#include <string>

#include "support/GameProcess.h"

using ct::test::RunGame;

namespace {

/// The PNG's pixel in 0xRRGGBB form.
uint32_t Pixel(SDL_Surface* s, int x, int y) {
    // The surface must hold four bytes per pixel in the order R, G, B, A. Bytes 0x10, 0x20, 0x30
    // give 0x102030, and alpha is dropped.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint8_t* p = row + x * 4;
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

TEST(GalleryScreenshotTest, TheGalleryRendersAFullDeliberateFrame) {
    ct::test::TempDir dir;
    const std::string png = dir.path() + "/gallery.png";
    auto run = RunGame({"--headless", "--scene", "Gallery", "--screenshot", png, "--frames", "30", "--data-dir", dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);

    // Not blank: many colours, and a good share of the frame differs from the backdrop.
    const uint32_t backdrop = Pixel(rgba, 2, 2);
    std::set<uint32_t> colours;
    int samples = 0, covered = 0;
    // Every fourth pixel both ways is enough: 1280x720 gives 320 x 180 = 57600 samples, so more
    // than 5760 must differ from the corner pixel.
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4) {
            uint32_t c = Pixel(rgba, x, y);
            colours.insert(c);
            ++samples;
            covered += c != backdrop ? 1 : 0;
        }
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 200u);
    EXPECT_GT(covered, samples / 10);
}

TEST(GalleryScreenshotTest, AnUnwritableScreenshotFailsWithAMessage) {
    ct::test::TempDir dir;
    // The parent folders don't exist in the fresh directory, so the file can't be created.
    auto run = RunGame({"--headless", "--scene", "Gallery", "--screenshot", dir.path() + "/no/such/dir/g.png", "--frames", "1",
                        "--data-dir", dir.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("screenshot"), std::string::npos) << run.err;
}

}  // namespace
