#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// 32-bit pixels laid out as 0xAARRGGBB (ARGB8888 / XRGB8888), rows top first. `stride` is in
/// pixels.
struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

/// A box of pixels, half-open: x0 <= x < x1, y0 <= y < y1 (top-left origin, y down).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Intersect(const PixelBox& o) const;
};

/// An image ready for blending: premultiplied 0xAARRGGBB.
struct SoftImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool opaque = false;  // every texel has full alpha: drawn untinted, rows copy as they are
    /// Per block of kBlock x kBlock texels, row by row: 1 where the block and the texel past it
    /// each way (what a filtered sample there reads) are all clear. Empty when not worked out.
    static constexpr int kBlock = 8;
    std::vector<uint8_t> clearBlocks;
    int blocksPerRow = 0;
    /// The blocks that are not clear lie in columns firstBlock.x..lastBlock.x and rows
    /// firstBlock.y..lastBlock.y (none when lastBlock.x < firstBlock.x).
    struct BlockAt {
        int x, y;
    };
    BlockAt firstBlock{0, 0}, lastBlock{-1, -1};
    void FindClearBlocks();
    /// From straight-alpha bytes in R, G, B, A order (ImageBuffer's layout).
    static SoftImage FromRGBA(const uint8_t* rgba, int width, int height, int pitchBytes);
    /// From straight-alpha 0xAARRGGBB words (what SDL_ttf renders); texts are never turned, so
    /// their clear blocks are not worked out.
    static SoftImage FromARGB(const uint32_t* argb, int width, int height, int pitchBytes);
};

/// The software renderer's own drawing: flat triangles and rectangles as spans, images as
/// modulated, bilinear-filtered or texel-repeating blits, blended four pixels at a time. SDL's rasteriser walks every pixel of a triangle's
/// bounding box and blends through a scratch surface; spans touch only covered pixels.
/// Colours are straight-alpha 0xAARRGGBB; blending is source-over, as SDL_BLENDMODE_BLEND.
namespace SoftwareRaster {

/// Pixels whose centre lies inside the triangle (top-left rule, so triangles sharing an edge
/// never cover a pixel twice). Coordinates in pixels, y down.
void FillTriangle(PixelView& dst, const PixelBox& clip, const float x[3], const float y[3], uint32_t color);
/// The pixels of a convex polygon (corners in order, either way round), exactly those its fan of
/// triangles from the first corner covers, in one span a row instead of one a triangle. False,
/// drawing nothing, when the corners do not make a convex polygon or are more than kMaxCorners.
constexpr int kMaxCorners = 64;
bool FillConvex(PixelView& dst, const PixelBox& clip, const float x[], const float y[], int count, uint32_t color);
/// The same pixels as FillTriangle, textured: the corners' texture coordinates (0..1, top-left
/// origin) interpolated across the screen and filtered bilinearly, each texel times `color`.
void DrawTexturedTriangle(PixelView& dst, const PixelBox& clip, const SoftImage& img, const float x[3], const float y[3],
                          const float u[3], const float v[3], uint32_t color);
/// The pixels whose centre lies in [x0, x1) x [y0, y1).
void FillRect(PixelView& dst, const PixelBox& clip, float x0, float y0, float x1, float y1, uint32_t color);
/// Region (sx, sy, sw, sh) of `img` in texels stretched over [dx0, dx1) x [dy0, dy1) in pixels,
/// each texel multiplied by `color`; flips mirror the source. Filtered bilinearly within the
/// region (so nine-slice parts do not bleed into each other), copied texel for texel when the
/// sizes match. `crisp` pictures (pixel art) scaled by a whole factor each way have every texel
/// repeated as a block of pixels instead of filtered.
void DrawImage(PixelView& dst, const PixelBox& clip, const SoftImage& img, int sx, int sy, int sw, int sh, float dx0,
               float dy0, float dx1, float dy1, uint32_t color, bool flipX = false, bool flipY = false, bool crisp = false);
/// Whether sw x sh texels drawn over dw x dh pixels is a whole factor each way (1 included), to
/// the half pixel.
bool WholeFactor(int sw, int sh, float dw, float dh);

}  // namespace SoftwareRaster

}  // namespace engine
