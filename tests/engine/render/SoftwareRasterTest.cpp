#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// A pixel buffer with a view onto it. px must stay declared before view, since members are
// initialised in that order and view takes px.data(). The view points into this object's own
// pixels, so a Canvas is used in place and not copied.
struct Canvas {
    Canvas(int w, int h, uint32_t fill) : px(static_cast<size_t>(w * h), fill), view{px.data(), w, h, w} {}
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * view.stride + x)]; }
    std::vector<uint32_t> px;
    PixelView view;
};

// Far larger than the canvases here, so only the view's own bounds limit the drawing.
constexpr PixelBox kAll{0, 0, 1 << 20, 1 << 20};

// Shift 24 gives alpha, 16 red, 8 green and 0 blue.
int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xffu); }

TEST(SoftwareRasterTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    // Half-transparent white over black: a pixel drawn twice would come out brighter.
    Canvas c(40, 40, 0xff000000u);
    // The two triangles share the diagonal from (3.3, 2.6) to (35.2, 37.9) and together form a
    // quad of about 1027 square pixels. A gap along the diagonal would lower the count of covered
    // pixels.
    const float ax[3] = {3.3f, 36.7f, 35.2f}, ay[3] = {2.6f, 5.1f, 37.9f};
    const float bx[3] = {3.3f, 35.2f, 4.1f}, by[3] = {2.6f, 37.9f, 33.4f};
    SoftwareRaster::FillTriangle(c.view, kAll, ax, ay, 0x80ffffffu);
    SoftwareRaster::FillTriangle(c.view, kAll, bx, by, 0x80ffffffu);
    int covered = 0;
    for (uint32_t p : c.px) {
        // One layer over black gives 0x80 per channel; a second on the same pixel would give about
        // 0xc0 and fail here.
        ASSERT_TRUE(p == 0xff000000u || p == 0xff808080u) << std::hex << p;
        covered += p != 0xff000000u;
    }
    // The quad's area, give or take its outline.
    EXPECT_NEAR(covered, 1000, 60);
    EXPECT_EQ(c.At(20, 20), 0xff808080u);
    EXPECT_EQ(c.At(1, 1), 0xff000000u);
}

// A convex shape goes out a span a row; it must cover exactly the pixels its fan of triangles
// does (half-transparent, so a pixel blended twice or missed shows), and refuse what is not convex.
TEST(SoftwareRasterTest, ConvexShapesCoverExactlyTheirFansPixels) {
    struct Case {
        const char* name;
        std::vector<float> x, y;
        PixelBox clip;
    };
    std::vector<float> discX, discY;  // a token's top: a 16-gon, clockwise on screen
    for (int i = 0; i < 16; ++i) {
        discX.push_back(30.f + 21.3f * std::cos(0.3927f * static_cast<float>(i)));
        discY.push_back(28.f + 13.7f * std::sin(0.3927f * static_cast<float>(i)));
    }
    std::vector<float> backX(discX.rbegin(), discX.rend()), backY(discY.rbegin(), discY.rend());
    const Case cases[] = {
        {"16-gon", discX, discY, kAll},
        {"16-gon the other way round", backX, backY, kAll},
        {"16-gon clipped on every side", discX, discY, PixelBox{14, 19, 44, 37}},
        {"pointer triangle", {12.5f, 30.25f, 20.75f}, {40.5f, 44.f, 52.5f}, kAll},
        {"square with corners on pixel centres", {10.5f, 20.5f, 20.5f, 10.5f}, {10.5f, 10.5f, 20.5f, 20.5f}, kAll},
        {"thin sliver", {2.1f, 57.9f, 57.6f, 2.3f}, {30.1f, 31.2f, 31.9f, 30.6f}, kAll},
        {"off the top left", {-20.f, 25.f, 8.f}, {-15.f, 6.f, 30.f}, kAll},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const int n = static_cast<int>(k.x.size());
        Canvas fan(60, 60, 0xff000000u), convex(60, 60, 0xff000000u);
        for (int i = 1; i + 1 < n; ++i) {
            const float tx[3] = {k.x[0], k.x[static_cast<size_t>(i)], k.x[static_cast<size_t>(i + 1)]};
            const float ty[3] = {k.y[0], k.y[static_cast<size_t>(i)], k.y[static_cast<size_t>(i + 1)]};
            SoftwareRaster::FillTriangle(fan.view, k.clip, tx, ty, 0x80ffffffu);
        }
        ASSERT_TRUE(SoftwareRaster::FillConvex(convex.view, k.clip, k.x.data(), k.y.data(), n, 0x80ffffffu));
        int covered = 0, differing = 0;
        for (size_t i = 0; i < fan.px.size(); ++i) {
            covered += convex.px[i] != 0xff000000u;
            differing += convex.px[i] != fan.px[i];
            ASSERT_TRUE(convex.px[i] == 0xff000000u || convex.px[i] == 0xff808080u) << "pixel " << i << " drawn twice";
        }
        EXPECT_GT(covered, 0);
        EXPECT_EQ(differing, 0);
    }
    struct Refused {
        const char* name;
        std::vector<float> x, y;
    };
    const Refused refused[] = {
        {"concave arrow", {10.f, 50.f, 30.f, 50.f}, {10.f, 10.f, 25.f, 40.f}},
        {"five-pointed star", {30.f, 41.8f, 11.f, 49.f, 18.2f}, {5.f, 41.f, 19.f, 19.f, 41.f}},
        {"all on one line", {1.f, 20.f, 40.f}, {1.f, 20.f, 40.f}},
        {"a corner at infinity", {1.f, 20.f, INFINITY}, {1.f, 30.f, 5.f}},
    };
    for (const Refused& k : refused) {
        Canvas c(60, 60, 0xff000000u);
        EXPECT_FALSE(SoftwareRaster::FillConvex(c.view, kAll, k.x.data(), k.y.data(), static_cast<int>(k.x.size()), 0xffffffffu))
            << k.name;
        EXPECT_TRUE(std::all_of(c.px.begin(), c.px.end(), [](uint32_t p) { return p == 0xff000000u; })) << k.name << " drew";
    }
}

TEST(SoftwareRasterTest, RectanglesBlendSourceOverAndStayInTheClip) {
    Canvas c(10, 10, 0xff204060u);
    // The rectangle spans x 2 to 8 but the clip ends at 5, so (3, 3) lies in both, (6, 3) only in
    // the rectangle and (1, 3) only in the clip.
    SoftwareRaster::FillRect(c.view, PixelBox{0, 0, 5, 10}, 2.f, 2.f, 8.f, 8.f, 0x80ffffffu);
    uint32_t p = c.At(3, 3);
    // 50 % white over (32, 64, 96): halfway to 255, alpha stays full.
    EXPECT_EQ(Channel(p, 24), 255);
    EXPECT_NEAR(Channel(p, 16), (32 + 255) / 2, 1);
    EXPECT_NEAR(Channel(p, 8), (64 + 255) / 2, 1);
    EXPECT_NEAR(Channel(p, 0), (96 + 255) / 2, 1);
    EXPECT_EQ(c.At(6, 3), 0xff204060u) << "outside the clip";
    EXPECT_EQ(c.At(1, 3), 0xff204060u) << "outside the rectangle";
    SoftwareRaster::FillRect(c.view, kAll, -5.f, -5.f, 50.f, 50.f, 0xff112233u);  // off the edges: clipped, no overrun
    EXPECT_EQ(c.At(9, 9), 0xff112233u);
    SoftwareRaster::FillRect(c.view, kAll, 0.f, 0.f, 10.f, 10.f, 0x00ffffffu);
    EXPECT_EQ(c.At(5, 5), 0xff112233u) << "clear colour draws nothing";
}

// A 2 x 2 image: red, green / blue, white (straight alpha, the second texel half transparent).
SoftImage Checker() {
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 255};
    // The last argument is the length of a row in bytes: 2 texels of 4 bytes.
    return SoftImage::FromRGBA(rgba, 2, 2, 8);
}

TEST(SoftwareRasterTest, ImagesCopyTexelForTexelModulatedAndFlipped) {
    SoftImage img = Checker();
    // Green 255 at alpha 128 becomes 255 x 128 / 255 = 128, so alpha and green are both 0x80.
    EXPECT_EQ(img.pixels[1], 0x80008000u) << "stored premultiplied";
    Canvas c(4, 4, 0xff000000u);
    // The image lands on pixels 1 and 2 each way at its own size, so no filtering blurs the
    // colours. The half-transparent green adds 0x80 to black, and the canvas alpha stays full.
    SoftwareRaster::DrawImage(c.view, kAll, img, 0, 0, 2, 2, 1.f, 1.f, 3.f, 3.f, 0xffffffffu);
    EXPECT_EQ(c.At(1, 1), 0xffff0000u);
    EXPECT_EQ(c.At(2, 1), 0xff008000u);
    EXPECT_EQ(c.At(1, 2), 0xff0000ffu);
    EXPECT_EQ(c.At(0, 0), 0xff000000u);
    // Tinted half-transparent red: white turns red at half strength, flipped both ways.
    Canvas d(2, 2, 0xff000000u);
    // With both flips, (0, 0) shows the lower right texel and (1, 0) the lower left one.
    SoftwareRaster::DrawImage(d.view, kAll, img, 0, 0, 2, 2, 0.f, 0.f, 2.f, 2.f, 0x80ff0000u, true, true);
    EXPECT_EQ(d.At(0, 0), 0xff800000u) << "white texel, now top left";
    EXPECT_EQ(d.At(1, 0), 0xff000000u) << "blue times red is black";
}

TEST(SoftwareRasterTest, MagnifiedImagesFilterWithinTheirRegion) {
    // A region of one column (the left one) stretched wide never picks up the right column.
    SoftImage img = Checker();
    Canvas c(16, 16, 0xff000000u);
    SoftwareRaster::DrawImage(c.view, kAll, img, 0, 0, 1, 2, 0.f, 0.f, 16.f, 16.f, 0xffffffffu);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(c.At(x, 0), 0xffff0000u) << x;
        EXPECT_EQ(c.At(x, 15), 0xff0000ffu) << x;
        EXPECT_EQ(Channel(c.At(x, 8), 8), 0) << "no green from the other column";
    }
    // Between the two rows the colour runs smoothly from red to blue.
    int lastRed = 256;
    // lastRed starts above the largest channel value, so the first row passes; from then on red
    // may stay or fall but not rise.
    for (int y = 0; y < 16; ++y) {
        int red = Channel(c.At(7, y), 16);
        EXPECT_LE(red, lastRed);
        EXPECT_EQ(c.At(0, y), c.At(15, y)) << "one colour along the row";
        lastRed = red;
    }
    // Near the middle both colours must be clearly present. Taking the nearest texel would give
    // pure red or pure blue here and fail.
    EXPECT_GT(Channel(c.At(7, 8), 16), 60);
    EXPECT_GT(Channel(c.At(7, 8), 0), 60);
}

// Source over, premultiplied, each channel rounded: what every blend path must give to the bit.
uint32_t ReferenceOver(uint32_t dst, uint32_t src) {
    const uint32_t inv = 255u - (src >> 24);
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) out |= (((src >> s) & 0xffu) + (((dst >> s) & 0xffu) * inv + 127u) / 255u) << s;
    return out;
}

// A premultiplied texel times a straight-alpha colour, rounded per channel.
uint32_t ReferenceModulate(uint32_t texel, uint32_t color) {
    const uint32_t a = color >> 24;
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        const uint32_t m = s == 24 ? a : (((color >> s) & 0xffu) * a + 127u) / 255u;
        out |= ((((texel >> s) & 0xffu) * m + 127u) / 255u) << s;
    }
    return out;
}

TEST(SoftwareRasterTest, BlendsGiveTheRoundedFormulaAtEveryWidth) {
    // Rows of 1 to 11 pixels cover the four-at-a-time loops and their leftovers.
    std::vector<uint32_t> texels(11);
    for (size_t i = 0; i < texels.size(); ++i) {
        const uint32_t a = static_cast<uint32_t>(i * 37 % 256), c = a * 3 / 4;  // premultiplied: colour <= alpha
        texels[i] = (a << 24) | (c << 16) | ((a - c) << 8) | (c / 2);
    }
    SoftImage img;
    img.width = 11;
    img.height = 1;
    img.pixels = texels;
    const uint32_t fill = 0xff3a7dc4u;
    for (int n = 1; n <= 11; ++n) {
        for (uint32_t color : {0xffffffffu, 0xb0ff8040u, 0x40ffffffu}) {
            Canvas rect(12, 1, fill), image(12, 1, fill);
            SoftwareRaster::FillRect(rect.view, kAll, 0.f, 0.f, static_cast<float>(n), 1.f, color);
            SoftwareRaster::DrawImage(image.view, kAll, img, 0, 0, n, 1, 0.f, 0.f, static_cast<float>(n), 1.f, color);
            const uint32_t a = color >> 24;
            const uint32_t premul = (a << 24) | (ReferenceModulate(0x00ffffffu | (a << 24), color) & 0xffffffu);
            for (int x = 0; x < 12; ++x) {
                SCOPED_TRACE(testing::Message() << "width " << n << " colour " << std::hex << color << " pixel " << std::dec << x);
                EXPECT_EQ(rect.At(x, 0), x < n ? ReferenceOver(fill, premul) : fill);
                EXPECT_EQ(image.At(x, 0), x < n ? ReferenceOver(fill, ReferenceModulate(texels[static_cast<size_t>(x)], color)) : fill);
            }
        }
    }
}

TEST(SoftwareRasterTest, CrispPicturesRepeatTexelsAtWholeFactorsAndFilterOtherwise) {
    const SoftImage img = Checker();
    const uint32_t red = 0xffff0000u, green = 0xff008000u, blue = 0xff0000ffu, white = 0xffffffffu;
    // Three times the size: every texel a 3 x 3 block with hard edges.
    Canvas crisp(6, 6, 0xff000000u);
    SoftwareRaster::DrawImage(crisp.view, kAll, img, 0, 0, 2, 2, 0.f, 0.f, 6.f, 6.f, 0xffffffffu, false, false, true);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(crisp.At(x, y), y < 3 ? (x < 3 ? red : green) : (x < 3 ? blue : white)) << x << "," << y;
    // The same picture smooth runs from one texel's colour to the next across the block edge.
    Canvas smooth(6, 6, 0xff000000u);
    SoftwareRaster::DrawImage(smooth.view, kAll, img, 0, 0, 2, 2, 0.f, 0.f, 6.f, 6.f, 0xffffffffu);
    EXPECT_NE(smooth.At(2, 0), red);
    EXPECT_NE(smooth.At(3, 0), green);
    // Mirrored, and clipped through the middle of the first block: the blocks stay where they are.
    Canvas flipped(6, 6, 0xff000000u);
    SoftwareRaster::DrawImage(flipped.view, PixelBox{1, 2, 6, 6}, img, 0, 0, 2, 2, 0.f, 0.f, 6.f, 6.f, 0xffffffffu, true, false, true);
    EXPECT_EQ(flipped.At(0, 3), 0xff000000u) << "outside the clip";
    EXPECT_EQ(flipped.At(1, 2), green);
    EXPECT_EQ(flipped.At(2, 2), green);
    EXPECT_EQ(flipped.At(3, 2), red);
    EXPECT_EQ(flipped.At(1, 5), white);
    EXPECT_EQ(flipped.At(5, 5), blue);
    // One and a half times is no whole factor: filtered even when crisp is asked for.
    Canvas between(3, 3, 0xff000000u);
    SoftwareRaster::DrawImage(between.view, kAll, img, 0, 0, 2, 2, 0.f, 0.f, 3.f, 3.f, 0xffffffffu, false, false, true);
    const uint32_t centre = between.At(1, 1);
    EXPECT_TRUE(centre != red && centre != green && centre != blue && centre != white) << std::hex << centre;
}

TEST(SoftwareRasterTest, TurnedPicturesSkipClearBlocksWithoutChangingAPixel) {
    // Sparse pictures (a projectile is mostly clear canvas), turned and stretched: passing over
    // their clear blocks and margins must leave exactly the pixels that sampling every texel leaves.
    struct Picture {
        const char* name;
        int x0, y0, x1, y1;  // where the texels that are not clear lie
        bool solid;          // every texel there, or a streak through it
    };
    const Picture pictures[] = {
        {"streak across the whole canvas", 0, 0, 41, 37, false},
        {"a glow in the middle, clear margins", 13, 11, 29, 26, true},
        {"a mark in one corner, held by the clamp", 34, 0, 41, 6, true},
    };
    struct Mapping {
        const char* name;
        float lo, hi;  // texture coordinates across the quad
    };
    const Mapping mappings[] = {{"the picture once", 0.f, 1.f}, {"past its edges", -0.35f, 1.4f}};
    for (const Picture& pic : pictures)
        for (const Mapping& map : mappings) {
            SCOPED_TRACE(std::string(pic.name) + ", " + map.name);
            std::vector<uint8_t> rgba(41 * 37 * 4, 0);
            for (int y = 0; y < 37; ++y)
                for (int i = 0; i < 41; ++i) {
                    if (i < pic.x0 || i >= pic.x1 || y < pic.y0 || y >= pic.y1 || (!pic.solid && y != (i * 7) % 37)) continue;
                    for (int c = 0; c < 4; ++c)
                        rgba[static_cast<size_t>((y * 41 + i) * 4 + c)] = static_cast<uint8_t>(c == 3 ? 200 : 60 * c + i + y);
                }
            SoftImage sparse = SoftImage::FromRGBA(rgba.data(), 41, 37, 41 * 4);
            ASSERT_FALSE(sparse.clearBlocks.empty());
            SoftImage plain = sparse;
            plain.clearBlocks.clear();
            const float a0 = map.lo, a1 = map.hi;
            const float us[2][3] = {{a0, a1, a1}, {a0, a1, a0}}, vs[2][3] = {{a0, a0, a1}, {a0, a1, a1}};
            for (float turn : {0.f, 0.4f, 2.1f, 3.9f}) {
                Canvas a(120, 120, 0xff203040u), b(120, 120, 0xff203040u);
                auto corner = [&](float cu, float cv, float& x, float& y) {  // the picture 2.3 times its size, turned
                    const float px = (cu - 0.5f) * 41.f * 2.3f, py = (cv - 0.5f) * 37.f * 2.3f;
                    x = 60.f + px * std::cos(turn) - py * std::sin(turn);
                    y = 60.f + px * std::sin(turn) + py * std::cos(turn);
                };
                for (int t = 0; t < 2; ++t) {
                    float xs[3], ys[3];
                    for (int j = 0; j < 3; ++j) corner((us[t][j] - a0) / (a1 - a0), (vs[t][j] - a0) / (a1 - a0), xs[j], ys[j]);
                    SoftwareRaster::DrawTexturedTriangle(a.view, kAll, sparse, xs, ys, us[t], vs[t], 0xe0ffc080u);
                    SoftwareRaster::DrawTexturedTriangle(b.view, kAll, plain, xs, ys, us[t], vs[t], 0xe0ffc080u);
                }
                EXPECT_EQ(a.px, b.px) << "turned " << turn;
                EXPECT_NE(std::count(a.px.begin(), a.px.end(), 0xff203040u), static_cast<long>(a.px.size())) << "something was drawn";
            }
        }
}

TEST(DirtyTilesTest, MarkedBoxesComeBackAsWholeTileRunsInsideTheScreen) {
    DirtyTiles tiles;
    tiles.Reset(100, 40);  // tiles of 32 x 16: four columns (the last one narrow), three rows
    tiles.Mark({5, 3, 10, 6});
    tiles.Mark({40, 0, 41, 1});   // the next tile of the same row: one run
    tiles.Mark({90, 30, 500, 90});  // past the edges: clamped
    tiles.Mark({-20, -20, -1, -1});  // wholly off the screen: nothing
    std::vector<std::vector<int>> runs;
    tiles.ForEachRun([&](const PixelBox& b) { runs.push_back({b.x0, b.y0, b.x1, b.y1}); });
    EXPECT_EQ(runs, (std::vector<std::vector<int>>{{0, 0, 64, 16}, {64, 16, 100, 32}, {64, 32, 100, 40}}));
    tiles.Clear();
    EXPECT_FALSE(tiles.any());
    int left = 0;
    tiles.ForEachRun([&](const PixelBox&) { ++left; });
    EXPECT_EQ(left, 0);
}

// The same frame drawn by our own pixel paths and by SDL's must look the same.
class SdlDirectTest : public ::testing::Test {
protected:
    static DrawList Frame(float shift) {
        DrawList list;
        Vector2 q[4] = {{40.f, 30.f}, {120.f, 34.f}, {110.f, 90.f}, {50.f, 80.f}};
        list.AddQuad(nullptr, q, Color::FromBytes(200, 208, 196));
        list.MarkGroundEnd();
        list.AddConvex({{150.f + shift, 20.f}, {190.f + shift, 30.f}, {200.f + shift, 70.f}, {160.f + shift, 90.f}},
                       Color(0.2f, 0.5f, 0.9f, 0.6f));
        ImageBuffer img(16, 16);
        img.FillCircle(8, 8, 7, Color::White());
        static SpritePtr disc = MakeSprite("disc", std::move(img));
        list.AddRect(disc.get(), Rect(20.f, 100.f, 48.f, 48.f), Color(1.f, 0.8f, 0.2f, 0.9f));
        list.AddRect(nullptr, Rect(100.f, 110.f, 60.f, 20.f), Color(0.f, 0.f, 0.f, 0.5f));
        // A turned picture (a projectile in flight) is textured triangles, not a blit.
        const Vector2 c(170.f - shift, 120.f);
        const Vector2 turned[4] = {c + Vector2(-20.f, -8.f), c + Vector2(14.f, -22.f), c + Vector2(24.f, 6.f), c + Vector2(-10.f, 20.f)};
        list.AddQuad(disc.get(), turned, Color(0.4f, 1.f, 0.6f, 1.f));
        TextBlock label;
        label.runs = {{"Round 3", Color::White()}};
        label.pixelSize = 15.f;
        label.box = Rect(150.f + shift, 130.f, 80.f, 20.f);
        list.AddText(label);
        return list;
    }
    static double MeanDifference(SDL_Surface* a, SDL_Surface* b) {
        double sum = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                uint32_t p = static_cast<uint32_t*>(a->pixels)[y * a->pitch / 4 + x];
                uint32_t q = static_cast<uint32_t*>(b->pixels)[y * b->pitch / 4 + x];
                for (int s = 0; s < 24; s += 8) sum += std::abs(Channel(p, s) - Channel(q, s));
            }
        return sum / (a->w * a->h * 3.0);
    }
};

TEST_F(SdlDirectTest, OwnPixelPathsMatchSdl) {
    auto direct = SdlRenderer::CreateSoftware(240, 160), sdl = SdlRenderer::CreateSoftware(240, 160);
    ASSERT_TRUE(direct && sdl);
    sdl->SetDirectDrawing(false);
    DrawList list = Frame(0.f);
    direct->Render(list, Color::FromBytes(38, 44, 56));
    sdl->Render(list, Color::FromBytes(38, 44, 56));
    // Without these two checks both renderers could take the same path and the comparison would
    // prove nothing.
    EXPECT_TRUE(direct->drewDirectly());
    EXPECT_FALSE(sdl->drewDirectly());
    // Edges may fall a pixel apart; the shapes and colours agree.
    EXPECT_LT(MeanDifference(direct->surface(), sdl->surface()), 1.5);
}

TEST_F(SdlDirectTest, KeptGroundAndSkippedFramesShowTheSamePicture) {
    auto kept = SdlRenderer::CreateSoftware(240, 160), fresh = SdlRenderer::CreateSoftware(240, 160);
    ASSERT_TRUE(kept && fresh);
    fresh->SetGroundCache(false);
    kept->SetSkipUnchangedFrames(true);
    const Color clear = Color::FromBytes(38, 44, 56);
    for (float shift : {0.f, 0.f, 12.f, 40.f}) {
        DrawList list = Frame(shift);
        kept->Render(list, clear);
        kept->Present();
        fresh->Render(list, clear);
        EXPECT_EQ(MeanDifference(kept->surface(), fresh->surface()), 0.0) << "shift " << shift;
    }
    EXPECT_EQ(kept->framesSkipped(), 1) << "only the repeated frame";
    EXPECT_EQ(kept->groundRedraws(), 1) << "the ground never changed";
    kept->Invalidate();
    kept->Render(Frame(12.f), clear);
    EXPECT_EQ(kept->framesSkipped(), 1) << "an invalidated window draws again";
}

}  // namespace

namespace {

// A 64 x 40 opaque gradient.
const SpritePtr& Gradient() {
    static SpritePtr picture = [] {
        ImageBuffer img(64, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x) img.SetPixel(x, y, Color::FromBytes(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 6), 90));
        return MakeSprite("picture", std::move(img));
    }();
    return picture;
}

// Pixels of the renderer's frame that differ from `expected` (alpha aside).
int Differing(SdlRenderer& renderer, const Canvas& expected) {
    SDL_Surface* s = renderer.surface();
    int differing = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if ((static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffffu) != (expected.At(x, y) & 0xffffffu)) ++differing;
    return differing;
}

const Color kTint(0.8f, 0.8f, 0.84f, 1.f);
constexpr uint32_t kTintArgb = 0xff000000u | (204u << 16) | (204u << 8) | 214u;
constexpr uint32_t kClearArgb = 0xff101820u;

// A large opaque picture drawn magnified (the match backdrop) goes out from a copy scaled once;
// it must show exactly what filtering it in place shows, on the first frame and the next.
TEST_F(SdlDirectTest, ALargeMagnifiedPictureDrawsAsIfFilteredInPlace) {
    const SoftImage source = SoftImage::FromRGBA(Gradient()->image().pixels().data(), 64, 40, 64 * 4);
    ASSERT_TRUE(source.opaque);
    auto renderer = SdlRenderer::CreateSoftware(400, 240);
    ASSERT_TRUE(renderer);
    renderer->SetGroundCache(false);
    DrawList list;
    list.AddRect(Gradient().get(), Rect(10.f, 0.f, 380.f, 230.f), kTint);
    Canvas expected(400, 240, kClearArgb);
    SoftwareRaster::DrawImage(expected.view, kAll, source, 0, 0, 64, 40, 10.f, 10.f, 390.f, 240.f, kTintArgb);
    for (int frame = 0; frame < 2; ++frame) {
        renderer->Render(list, Color::FromBytes(0x10, 0x18, 0x20));
        EXPECT_EQ(Differing(*renderer, expected), 0) << "frame " << frame;
    }
    EXPECT_EQ(renderer->filteredPixels(), 380u * 230u) << "kept";
}

// One filtered copy may take at most half the cache's room (three screenfuls): a picture blown up
// far past the screen is filtered where it is drawn, to the same pixels, and nothing is kept.
TEST_F(SdlDirectTest, PicturesBlownUpPastTheScreenAreFilteredInPlaceNotKept) {
    const SoftImage source = SoftImage::FromRGBA(Gradient()->image().pixels().data(), 64, 40, 64 * 4);
    struct Case {
        const char* name;
        Rect rect;  // lower-left origin, as the list has it
        size_t kept;
    };
    const Case cases[] = {
        {"within its share", Rect(20.f, 10.f, 150.f, 80.f), 150u * 80u},
        {"just past it: 1.5 screenfuls and a row", Rect(-20.f, -10.f, 200.f, 121.f), 0u},
        {"blown up far past the screen", Rect(-300.f, -200.f, 800.f, 500.f), 0u},
        {"larger than memory would hold", Rect(-1.0e7f, -1.0e7f, 3.0e7f, 3.0e7f), 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto renderer = SdlRenderer::CreateSoftware(160, 100);
        ASSERT_TRUE(renderer);
        renderer->SetGroundCache(false);
        DrawList list;
        list.AddRect(Gradient().get(), c.rect, kTint);
        renderer->Render(list, Color::FromBytes(0x10, 0x18, 0x20));
        EXPECT_EQ(renderer->filteredPixels(), c.kept);
        Canvas expected(160, 100, kClearArgb);
        SoftwareRaster::DrawImage(expected.view, kAll, source, 0, 0, 64, 40, c.rect.xMin(), 100.f - c.rect.yMax(), c.rect.xMax(),
                                  100.f - c.rect.yMin(), kTintArgb);
        EXPECT_EQ(Differing(*renderer, expected), 0);
    }
}

}  // namespace
