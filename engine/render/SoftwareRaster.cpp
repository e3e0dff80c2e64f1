#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace engine {

// Boxes that do not overlap give x1 <= x0 or y1 <= y0, not a normalised empty box, so callers test
// empty() before using the result.
PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace {

// Picks bytes 0 and 2 of a pixel and leaves eight spare bits above each, so one 32-bit multiply
// scales two channels at once.
constexpr uint32_t kRB = 0x00ff00ffu;

// x * m / 255, rounded, for bytes.
inline uint32_t MulDiv255(uint32_t x, uint32_t m) {
    // Adding t >> 8 replaces the division: 200 * 128 gives t = 25728, and (25728 + 100) >> 8 is
    // 100, where the true quotient is 100.39.
    uint32_t t = x * m + 128u;
    return (t + (t >> 8)) >> 8;
}

// 0x80ff0000 becomes 0x80800000. No colour channel ends up above its alpha, which is the rule Over
// needs. The two early returns give the same values as the general formula.
inline uint32_t Premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255u) return argb;
    if (a == 0u) return 0u;
    return (a << 24) | (MulDiv255((argb >> 16) & 0xffu, a) << 16) | (MulDiv255((argb >> 8) & 0xffu, a) << 8) |
           MulDiv255(argb & 0xffu, a);
}

// Premultiplied source over the destination; keeps SDL's alpha rule (a + d.a * (1 - a)).
inline uint32_t Over(uint32_t dst, uint32_t src) {
    uint32_t inv = 255u - (src >> 24);
    if (inv == 0u) return src;
    uint32_t rb = (dst & kRB) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    uint32_t ag = ((dst >> 8) & kRB) * inv + 0x00800080u;
    ag = ((ag + ((ag >> 8) & kRB)) >> 8) & kRB;
    return src + (rb | (ag << 8));
}

// Four pixels at a time, one channel in each 16-bit lane, by the vector extensions of GCC and
// Clang (SSE2 on x86-64, NEON on ARM). The arithmetic is Over's and MulDiv255's lane by lane, so
// a pixel comes out the same to the bit whichever way it is drawn.
// GCC warns that 32-byte vectors pass differently with and without AVX; these helpers are
// internal and inlined, so no call crosses a compiled boundary.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are read as bytes B, G, R, A");
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint16_t Lanes16 __attribute__((vector_size(32)));

inline Lanes16 Wide(Bytes16 v) { return __builtin_convertvector(v, Lanes16); }
inline Bytes16 Narrow(Lanes16 v) { return __builtin_convertvector(v, Bytes16); }
inline Lanes16 MulDiv255(Lanes16 x, Lanes16 m) {
    Lanes16 t = x * m + 128;
    return (t + (t >> 8)) >> 8;
}
inline Bytes16 Load4(const uint32_t* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store4(uint32_t* p, Bytes16 v) { std::memcpy(p, &v, sizeof v); }
inline Bytes16 Splat(uint32_t pixel) {
    const uint32_t four[4] = {pixel, pixel, pixel, pixel};
    return Load4(four);
}
// Premultiplied source pixels over destination pixels.
inline Bytes16 Over4(Bytes16 dst, Bytes16 src) {
    // Each pixel's alpha copied into its four bytes with shifts (a byte shuffle compiles to far
    // slower code without SSSE3).
    typedef uint32_t Words4 __attribute__((vector_size(16)));
    Words4 a = reinterpret_cast<Words4&>(src) >> 24;
    a |= a << 8;
    a |= a << 16;
    const Bytes16 inv = 255 - reinterpret_cast<Bytes16&>(a);
    return Narrow(MulDiv255(Wide(dst), Wide(inv))) + src;
}

// True for an empty image as well; DrawImage returns on empty pixels before it looks at the flag.
bool AllOpaque(const std::vector<uint32_t>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 255u; });
}

// Two packed pixels mixed with weight f of b, f in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    // The weights sum to 256, so a lane peaks at 255 * 256 = 65280 and two equal pixels come back
    // unchanged. The result is truncated, not rounded.
    uint32_t g = 256u - f;
    uint32_t rb = (((a & kRB) * g + (b & kRB) * f) >> 8) & kRB;
    uint32_t ag = ((((a >> 8) & kRB) * g + ((b >> 8) & kRB) * f) >> 8) & kRB;
    return rb | (ag << 8);
}

// A premultiplied texel times a straight-alpha colour, as premultiplied channel factors.
struct Modulate {
    uint32_t r, g, b, a;
    bool identity;
    explicit Modulate(uint32_t argb) {
        a = argb >> 24;
        r = MulDiv255((argb >> 16) & 0xffu, a);
        g = MulDiv255((argb >> 8) & 0xffu, a);
        b = MulDiv255(argb & 0xffu, a);
        identity = argb == 0xffffffffu;
        lanes = Wide(Splat((a << 24) | (r << 16) | (g << 8) | b));
    }
    Lanes16 lanes;  // the factors in pixel byte order, for four texels at a time
    uint32_t operator()(uint32_t t) const {
        if (identity) return t;
        return (MulDiv255(t >> 24, a) << 24) | (MulDiv255((t >> 16) & 0xffu, r) << 16) |
               (MulDiv255((t >> 8) & 0xffu, g) << 8) | MulDiv255(t & 0xffu, b);
    }
};

PixelBox Bounds(const PixelView& dst, const PixelBox& clip) { return clip.Intersect({0, 0, dst.width, dst.height}); }

// First pixel whose centre is at or past v (a ceil without the library call; v is on screen
// or near it, far inside int range once clamped).
inline int CentreCeil(float v) {
    // The clamp comes before the cast because converting a float outside int range is undefined.
    v = std::clamp(v - 0.5f, -1.0e8f, 1.0e8f);
    int i = static_cast<int>(v);
    // The cast truncates toward zero, so positive fractions need the extra one: v = 2.6 becomes
    // 2.1 and gives 3, while 2.5 becomes 2.0 and stays 2. Using this for both ends of a range
    // makes it half-open, so shapes that meet at one coordinate share no pixel.
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

void Span(uint32_t* row, int x0, int x1, uint32_t premul) {
    if (x1 <= x0) return;
    const uint32_t inv = 255u - (premul >> 24);
    if (inv == 0u) {
        std::fill(row + x0, row + x1, premul);
        return;
    }
    const Bytes16 src = Splat(premul);
    const Lanes16 k = Wide(Splat(inv * 0x01010101u));
    int x = x0;
    for (; x + 4 <= x1; x += 4) Store4(row + x, Narrow(MulDiv255(Wide(Load4(row + x)), k)) + src);
    for (; x < x1; ++x) row[x] = Over(row[x], premul);
}

// Whether four texels are all clear (they leave the row as it is).
inline bool Clear4(const uint32_t* p) {
    uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 2, 8);
    return (a | b) == 0u;
}

// n premultiplied texels, each times `mod`, over the row. Sprites are mostly clear around the
// figure: four clear texels in a row cost a test, not a blend.
void BlendRow(uint32_t* row, const uint32_t* src, int n, const Modulate& mod) {
    int i = 0;
    if (mod.identity) {
        for (; i + 4 <= n; i += 4)
            if (!Clear4(src + i)) Store4(row + i, Over4(Load4(row + i), Load4(src + i)));
    } else {
        for (; i + 4 <= n; i += 4)
            if (!Clear4(src + i)) Store4(row + i, Over4(Load4(row + i), Narrow(MulDiv255(Wide(Load4(src + i)), mod.lanes))));
    }
    for (; i < n; ++i) row[i] = Over(row[i], mod(src[i]));
}

// Every texel of the region as a kx x ky block of pixels, its top-left texel's block at (x0, y0):
// whole-factor scaling without filtering, so texts and pixel art keep their hard edges.
void DrawBlocks(PixelView& dst, const PixelBox& clip, const SoftImage& img, int sx, int sy, int sw, int sh, int x0, int y0,
                int kx, int ky, const Modulate& mod, bool flipX, bool flipY) {
    const PixelBox b = Bounds(dst, clip).Intersect({x0, y0, x0 + sw * kx, y0 + sh * ky});
    if (b.empty()) return;
    const int n = b.x1 - b.x0;
    static thread_local std::vector<uint32_t> line;  // one row of texels repeated, for the rows that share it
    const bool ownRow = kx == 1 && !flipX;
    int built = -1;
    for (int y = b.y0; y < b.y1; ++y) {
        int ty = (y - y0) / ky;
        if (flipY) ty = sh - 1 - ty;
        const uint32_t* texels = img.pixels.data() + static_cast<size_t>(sy + ty) * static_cast<size_t>(img.width) + sx;
        if (ownRow) {
            texels += b.x0 - x0;
        } else {
            if (ty != built) {
                line.resize(static_cast<size_t>(n));
                int tx = (b.x0 - x0) / kx, run = kx - (b.x0 - x0) % kx;  // the first texel may be cut by the clip
                for (int i = 0; i < n; ++tx, run = kx) {
                    const int m = std::min(run, n - i);
                    std::fill_n(line.begin() + i, m, texels[flipX ? sw - 1 - tx : tx]);
                    i += m;
                }
                built = ty;
            }
            texels = line.data();
        }
        uint32_t* row = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride + b.x0;
        if (img.opaque && mod.identity) std::memcpy(row, texels, static_cast<size_t>(n) * sizeof(uint32_t));
        else BlendRow(row, texels, n, mod);
    }
}

// A triangle edge walked one pixel row at a time from its first row in the clip.
struct Edge {
    float x, slope;
    // A horizontal edge gets slope 0 to avoid dividing by zero; it spans no rows in FillTriangle,
    // so that slope is never walked. x starts at the centre of firstRow, not at the vertex.
    Edge(float ax, float ay, float bx, float by, int firstRow) : slope(by != ay ? (bx - ax) / (by - ay) : 0.f) {
        x = ax + (static_cast<float>(firstRow) + 0.5f - ay) * slope;
    }
    float Next() {
        float v = x;
        x += slope;
        return v;
    }
};

}  // namespace

SoftImage SoftImage::FromRGBA(const uint8_t* rgba, int width, int height, int pitchBytes) {
    SoftImage img;
    img.width = std::max(0, width);
    img.height = std::max(0, height);
    img.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* p = rgba + static_cast<std::ptrdiff_t>(y) * pitchBytes;
        uint32_t* out = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width);
        for (int x = 0; x < img.width; ++x, p += 4)
            out[x] = Premultiply((uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
    }
    img.opaque = AllOpaque(img.pixels);
    img.FindClearBlocks();
    return img;
}

void SoftImage::FindClearBlocks() {
    blocksPerRow = (width + kBlock - 1) / kBlock;
    const int rows = (height + kBlock - 1) / kBlock;
    clearBlocks.assign(static_cast<size_t>(blocksPerRow) * static_cast<size_t>(std::max(0, rows)), 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]) continue;
            // A texel is read by samples in its own block and in the blocks before it each way.
            for (int by = std::max(0, (y - 1) / kBlock); by <= y / kBlock; ++by)
                for (int bx = std::max(0, (x - 1) / kBlock); bx <= x / kBlock; ++bx)
                    clearBlocks[static_cast<size_t>(by) * static_cast<size_t>(blocksPerRow) + static_cast<size_t>(bx)] = 0;
        }
    firstBlock = {blocksPerRow, rows};
    lastBlock = {-1, -1};
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            if (clearBlocks[static_cast<size_t>(by) * static_cast<size_t>(blocksPerRow) + static_cast<size_t>(bx)]) continue;
            firstBlock = {std::min(firstBlock.x, bx), std::min(firstBlock.y, by)};
            lastBlock = {std::max(lastBlock.x, bx), std::max(lastBlock.y, by)};
        }
}

SoftImage SoftImage::FromARGB(const uint32_t* argb, int width, int height, int pitchBytes) {
    SoftImage img;
    img.width = std::max(0, width);
    img.height = std::max(0, height);
    img.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
    const auto* base = reinterpret_cast<const uint8_t*>(argb);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = base + static_cast<std::ptrdiff_t>(y) * pitchBytes;
        uint32_t* out = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width);
        for (int x = 0; x < img.width; ++x) {
            uint32_t v;
            // Copied bytewise because a pitch that is not a multiple of four would leave the words
            // unaligned.
            std::memcpy(&v, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            out[x] = Premultiply(v);
        }
    }
    img.opaque = AllOpaque(img.pixels);
    return img;
}

namespace SoftwareRaster {

void FillRect(PixelView& dst, const PixelBox& clip, float x0, float y0, float x1, float y1, uint32_t color) {
    if ((color >> 24) == 0u) return;
    // Edges from 1.2 to 3.7 cover pixels 1, 2 and 3. Edges from 1.6 to 2.4 contain no pixel
    // centre, give the empty range 2..2 and draw nothing.
    PixelBox b = Bounds(dst, clip).Intersect({CentreCeil(x0), CentreCeil(y0), CentreCeil(x1), CentreCeil(y1)});
    if (b.empty()) return;
    uint32_t premul = Premultiply(color);
    for (int y = b.y0; y < b.y1; ++y) Span(dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride, b.x0, b.x1, premul);
}

namespace {

// Calls span(row, x0, x1) for the pixels of each row whose centre lies inside the triangle.
template <class SpanFn>
void WalkTriangle(const PixelView& dst, const PixelBox& clip, const float xs[3], const float ys[3], SpanFn&& span) {
    // Sorted top to bottom (ties by x), so an edge shared with a neighbour is walked from the
    // same end by both and lands on the same pixels.
    int o[3] = {0, 1, 2};
    auto before = [&](int a, int b) { return ys[a] < ys[b] || (ys[a] == ys[b] && xs[a] < xs[b]); };
    if (before(o[1], o[0])) std::swap(o[0], o[1]);
    if (before(o[2], o[1])) std::swap(o[1], o[2]);
    if (before(o[1], o[0])) std::swap(o[0], o[1]);
    const float ax = xs[o[0]], ay = ys[o[0]], bx = xs[o[1]], by = ys[o[1]], cx = xs[o[2]], cy = ys[o[2]];
    if (!std::isfinite(ax + ay + bx + by + cx + cy)) return;
    if (std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) < 1e-6f) return;
    PixelBox b = Bounds(dst, clip);
    if (b.empty()) return;
    const int top = std::max(b.y0, CentreCeil(ay)), mid = std::clamp(CentreCeil(by), top, b.y1),
              end = std::clamp(CentreCeil(cy), top, b.y1);
    if (end <= top) return;
    Edge longEdge(ax, ay, cx, cy, top);
    auto rows = [&](Edge& e, int from, int to) {
        for (int y = from; y < to; ++y) {
            float xa = longEdge.Next(), xb = e.Next();
            if (xa > xb) std::swap(xa, xb);
            const int x0 = std::max(b.x0, CentreCeil(xa)), x1 = std::min(b.x1, CentreCeil(xb));
            if (x0 < x1) span(y, x0, x1);
        }
    };
    Edge upper(ax, ay, bx, by, top);
    rows(upper, top, mid);
    Edge lower(bx, by, cx, cy, mid);
    rows(lower, mid, end);
}

}  // namespace

void FillTriangle(PixelView& dst, const PixelBox& clip, const float xs[3], const float ys[3], uint32_t color) {
    if ((color >> 24) == 0u) return;
    const uint32_t premul = Premultiply(color);
    WalkTriangle(dst, clip, xs, ys, [&](int y, int x0, int x1) { Span(dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride, x0, x1, premul); });
}

namespace {

// Whether corners i, j are in WalkTriangle's top-to-bottom order (ties by x).
inline bool Before(const float xs[], const float ys[], int i, int j) { return ys[i] < ys[j] || (ys[i] == ys[j] && xs[i] < xs[j]); }

// Convex: every turn the same way round and the outline goes down once and up once (a star
// turns one way too, but goes down and up several times).
bool IsConvex(const float xs[], const float ys[], int n) {
    float turn = 0.f;
    int reversals = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n, k = (i + 2) % n;
        const float c = (xs[j] - xs[i]) * (ys[k] - ys[j]) - (ys[j] - ys[i]) * (xs[k] - xs[j]);
        if (c != 0.f) {
            if (turn != 0.f && (c > 0.f) != (turn > 0.f)) return false;
            turn = c;
        }
        if (Before(xs, ys, i, j) != Before(xs, ys, j, k)) ++reversals;
    }
    return turn != 0.f && reversals <= 2;
}

// One side of the polygon, walked down from the top corner edge by edge. Each edge starts at the
// row WalkTriangle starts it at, so its x on every row is the fan's to the bit.
struct Side {
    const float *xs, *ys;
    int n, step, at, bottom;
    int until = 0;  // the first row past the current edge
    Edge edge{0.f, 0.f, 0.f, 0.f, 0};
    void Start(int corner, int top) {
        at = corner;
        const int next = (at + step + n) % n;
        edge = Edge(xs[at], ys[at], xs[next], ys[next], std::max(top, CentreCeil(ys[at])));
        until = CentreCeil(ys[next]);
    }
    float At(int row, int top) {
        while (row >= until && at != bottom) Start((at + step + n) % n, top);
        return edge.Next();
    }
};

}  // namespace

bool FillConvex(PixelView& dst, const PixelBox& clip, const float xs[], const float ys[], int n, uint32_t color) {
    if (n < 3 || n > kMaxCorners) return false;
    float sum = 0.f;
    for (int i = 0; i < n; ++i) sum += xs[i] + ys[i];
    if (!std::isfinite(sum) || !IsConvex(xs, ys, n)) return false;
    if ((color >> 24) == 0u) return true;
    int first = 0, last = 0;
    for (int i = 1; i < n; ++i) {
        if (Before(xs, ys, i, first)) first = i;
        if (Before(xs, ys, last, i)) last = i;
    }
    const PixelBox b = Bounds(dst, clip);
    if (b.empty()) return true;
    const int top = std::max(b.y0, CentreCeil(ys[first])), end = std::min(b.y1, CentreCeil(ys[last]));
    Side a{xs, ys, n, 1, first, last}, c{xs, ys, n, -1, first, last};
    a.Start(first, top);
    c.Start(first, top);
    const uint32_t premul = Premultiply(color);
    for (int y = top; y < end; ++y) {
        float xa = a.At(y, top), xb = c.At(y, top);
        if (xa > xb) std::swap(xa, xb);
        const int x0 = std::max(b.x0, CentreCeil(xa)), x1 = std::min(b.x1, CentreCeil(xb));
        if (x0 < x1) Span(dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride, x0, x1, premul);
    }
    return true;
}

namespace {

// Pixels, this one included, whose coordinate t (16.16, stepping dt, clamped to [0, max]) stays
// in the block of texels its clamped value c lies in; a large number when it never leaves.
int StepsInBlock(int32_t t, int32_t c, int32_t dt, int32_t max) {
    constexpr int kNever = 1 << 30;
    constexpr int32_t kSpan = SoftImage::kBlock << 16;
    if (dt == 0 || (dt > 0 && t >= max) || (dt < 0 && t <= 0)) return kNever;  // held by the clamp
    const int32_t start = c / kSpan * kSpan;
    const int64_t room = dt > 0 ? int64_t{start} + kSpan - t : int64_t{t} - start + 1;
    const int64_t step = dt > 0 ? dt : -int64_t{dt};
    return static_cast<int>(std::clamp<int64_t>((room + step - 1) / step, 1, kNever));
}

}  // namespace

void DrawTexturedTriangle(PixelView& dst, const PixelBox& clip, const SoftImage& img, const float xs[3], const float ys[3],
                          const float us[3], const float vs[3], uint32_t color) {
    if ((color >> 24) == 0u || img.pixels.empty()) return;
    // Texel coordinates are affine over the screen: their steps per pixel come from the plane
    // through the three corners.
    const float ex1 = xs[1] - xs[0], ey1 = ys[1] - ys[0], ex2 = xs[2] - xs[0], ey2 = ys[2] - ys[0];
    const float det = ex1 * ey2 - ex2 * ey1;
    if (!(std::fabs(det) > 1e-6f)) return;
    const float tw = static_cast<float>(img.width), th = static_cast<float>(img.height);
    auto plane = [&](const float a[3], float scale, float& dx, float& dy) {
        const float a1 = (a[1] - a[0]) * scale, a2 = (a[2] - a[0]) * scale;
        dx = (a1 * ey2 - a2 * ey1) / det;
        dy = (a2 * ex1 - a1 * ex2) / det;
    };
    float dudx, dudy, dvdx, dvdy;
    plane(us, tw, dudx, dudy);
    plane(vs, th, dvdx, dvdy);
    const Modulate mod(color);
    // 16.16 fixed point from here: a float clamp and conversion per pixel cost more than the
    // blend, and most pixels of a turned projectile are clear.
    auto fixed = [](float v) { return static_cast<int32_t>(std::clamp(v, -32000.f, 32000.f) * 65536.f); };
    const int32_t du = fixed(dudx), dv = fixed(dvdx);
    const int32_t uMax = (img.width - 1) << 16, vMax = (img.height - 1) << 16;
    const uint32_t* texels = img.pixels.data();
    const int w = img.width;
    const uint8_t* blocks = img.clearBlocks.empty() ? nullptr : img.clearBlocks.data();
    constexpr int kBlock = SoftImage::kBlock;
    if (blocks && img.lastBlock.x < img.firstBlock.x) return;  // all clear
    // Samples (16.16, clamped) that may fall in a block that is not clear.
    const int64_t uLo = int64_t{img.firstBlock.x} * kBlock << 16, uHi = (int64_t{img.lastBlock.x + 1} * kBlock << 16) - 1;
    const int64_t vLo = int64_t{img.firstBlock.y} * kBlock << 16, vHi = (int64_t{img.lastBlock.y + 1} * kBlock << 16) - 1;
    // Narrows [k0, k1], pixels from a row's start, to those whose coordinate (t + k dt, then
    // clamped to [0, max]) may lie in [lo, hi]: outside it every block is clear. Two pixels more
    // each way than the quotients say, so rounding never drops one that draws.
    auto narrow = [](int32_t t, int32_t dt, int64_t lo, int64_t hi, int32_t max, int& k0, int& k1) {
        const bool anyLow = lo <= 0, anyHigh = hi >= max;  // the clamp keeps every sample inside on that side
        if (dt == 0) {
            if (!((anyLow || t >= lo) && (anyHigh || t <= hi))) k1 = k0 - 1;
            return;
        }
        double from = -1e18, to = 1e18;
        if (!anyLow) (dt > 0 ? from : to) = static_cast<double>(lo - t) / dt;
        if (!anyHigh) (dt > 0 ? to : from) = static_cast<double>(hi - t) / dt;
        k0 = std::max(k0, static_cast<int>(std::clamp(std::floor(from) - 2.0, -1e9, 1e9)));
        k1 = std::min(k1, static_cast<int>(std::clamp(std::ceil(to) + 2.0, -1e9, 1e9)));
    };
    WalkTriangle(dst, clip, xs, ys, [&](int y, int x0, int x1) {
        uint32_t* row = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride;
        const float px = static_cast<float>(x0) + 0.5f - xs[0], py = static_cast<float>(y) + 0.5f - ys[0];
        // Centred on texels, as the blits are.
        int32_t u = fixed(us[0] * tw + dudx * px + dudy * py - 0.5f), v = fixed(vs[0] * th + dvdx * px + dvdy * py - 0.5f);
        if (blocks) {
            // Most of a turned projectile's rows cross its clear margins: start and stop where
            // its drawn blocks can be.
            int k0 = 0, k1 = x1 - x0 - 1;
            narrow(u, du, uLo, uHi, uMax, k0, k1);
            narrow(v, dv, vLo, vHi, vMax, k0, k1);
            if (k1 < k0) return;
            u = static_cast<int32_t>(u + int64_t{du} * k0);
            v = static_cast<int32_t>(v + int64_t{dv} * k0);
            x1 = x0 + k1 + 1;
            x0 += k0;
        }
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const int32_t uc = std::clamp(u, 0, uMax), vc = std::clamp(v, 0, vMax);
            const int iu = uc >> 16, iv = vc >> 16;
            if (blocks && blocks[(iv / kBlock) * img.blocksPerRow + iu / kBlock]) {
                // A clear block: go on to the first pixel whose sample lies outside it.
                const int n = std::min(StepsInBlock(u, uc, du, uMax), StepsInBlock(v, vc, dv, vMax));
                const int skip = std::min(n, x1 - x) - 1;
                x += skip;
                u = static_cast<int32_t>(u + int64_t{du} * skip);
                v = static_cast<int32_t>(v + int64_t{dv} * skip);
                continue;
            }
            const uint32_t* r0 = texels + static_cast<ptrdiff_t>(iv) * w;
            const uint32_t* r1 = vc < vMax ? r0 + w : r0;
            const int iu1 = uc < uMax ? iu + 1 : iu;
            const uint32_t t00 = r0[iu], t01 = r0[iu1], t10 = r1[iu], t11 = r1[iu1];
            if ((t00 | t01 | t10 | t11) == 0u) continue;
            const uint32_t fu = static_cast<uint32_t>(uc >> 8) & 0xffu, fv = static_cast<uint32_t>(vc >> 8) & 0xffu;
            const uint32_t t = Lerp(Lerp(t00, t01, fu), Lerp(t10, t11, fu), fv);
            if (t) row[x] = Over(row[x], mod(t));
        }
    });
}

bool WholeFactor(int sw, int sh, float dw, float dh) {
    if (sw <= 0 || sh <= 0) return false;
    const float kx = std::round(dw / static_cast<float>(sw)), ky = std::round(dh / static_cast<float>(sh));
    return kx >= 1.f && ky >= 1.f && std::fabs(dw - kx * static_cast<float>(sw)) < 0.5f && std::fabs(dh - ky * static_cast<float>(sh)) < 0.5f;
}

void DrawImage(PixelView& dst, const PixelBox& clip, const SoftImage& img, int sx, int sy, int sw, int sh, float dx0,
               float dy0, float dx1, float dy1, uint32_t color, bool flipX, bool flipY, bool crisp) {
    if ((color >> 24) == 0u || img.pixels.empty()) return;
    sx = std::clamp(sx, 0, img.width - 1);
    sy = std::clamp(sy, 0, img.height - 1);
    sw = std::min(sw, img.width - sx);
    sh = std::min(sh, img.height - sy);
    float dw = dx1 - dx0, dh = dy1 - dy0;
    if (sw <= 0 || sh <= 0 || !(dw > 0.f) || !(dh > 0.f)) return;
    const Modulate mod(color);
    // Same size (or, crisp, a whole factor each way): snap to whole pixels and repeat texels, so
    // texts and pixel art stay sharp.
    const int kx = static_cast<int>(std::lround(dw / static_cast<float>(sw))), ky = static_cast<int>(std::lround(dh / static_cast<float>(sh)));
    if (WholeFactor(sw, sh, dw, dh) && (crisp || (kx == 1 && ky == 1))) {
        DrawBlocks(dst, clip, img, sx, sy, sw, sh, static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)), kx, ky,
                   mod, flipX, flipY);
        return;
    }
    PixelBox b = Bounds(dst, clip).Intersect({CentreCeil(dx0), CentreCeil(dy0), CentreCeil(dx0 + dw), CentreCeil(dy0 + dh)});
    if (b.empty()) return;
    // Texel-centre coordinates in 16.16 fixed point, stepping one pixel at a time.
    const double ku = static_cast<double>(sw) / dw, kv = static_cast<double>(sh) / dh;
    auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * 65536.0)); };
    auto start = [](int p, float d0, double k, int s0, int size, bool flip) {
        double t = (static_cast<double>(p) + 0.5 - d0) * k;
        return flip ? s0 + size - t - 0.5 : s0 + t - 0.5;
    };
    const int64_t du = fixed(flipX ? -ku : ku), dv = fixed(flipY ? -kv : kv);
    const int64_t uStart = fixed(start(b.x0, dx0, ku, sx, sw, flipX));
    int64_t v = fixed(start(b.y0, dy0, kv, sy, sh, flipY));
    const int64_t uMin = int64_t{sx} << 16, uMax = int64_t{sx + sw - 1} << 16;
    const int64_t vMin = int64_t{sy} << 16, vMax = int64_t{sy + sh - 1} << 16;
    static thread_local std::vector<uint32_t> column;  // one row of vertically filtered texels
    for (int y = b.y0; y < b.y1; ++y, v += dv) {
        uint32_t* row = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride;
        int64_t vc = std::clamp(v, vMin, vMax);
        int iv = static_cast<int>(vc >> 16);
        uint32_t fv = static_cast<uint32_t>((vc >> 8) & 0xff);
        const uint32_t* r0 = img.pixels.data() + static_cast<size_t>(iv) * static_cast<size_t>(img.width);
        const uint32_t* r1 = iv + 1 < sy + sh ? r0 + img.width : r0;
        int64_t u = uStart;
        uint32_t lastIn = 0, lastOut = 0;
        auto modulated = [&](uint32_t t) {
            if (t != lastIn) {
                lastIn = t;
                lastOut = mod(t);
            }
            return lastOut;
        };
        if (du > 0 && du < 65536) {
            // Magnified: filter each texel column once per row, then every pixel between two
            // equal columns is one colour and goes out as a span.
            column.resize(static_cast<size_t>(sw));
            for (int i = 0; i < sw; ++i) column[static_cast<size_t>(i)] = Lerp(r0[sx + i], r1[sx + i], fv);
            const uint32_t* col = column.data() - sx;
            for (int x = b.x0; x < b.x1;) {
                int64_t uc = std::clamp(u, uMin, uMax);
                int iu = static_cast<int>(uc >> 16);
                int iu1 = iu + 1 < sx + sw ? iu + 1 : iu;
                if (col[iu] != col[iu1]) {
                    uint32_t t = Lerp(col[iu], col[iu1], static_cast<uint32_t>((uc >> 8) & 0xff));
                    if (t) row[x] = Over(row[x], modulated(t));
                    ++x;
                    u += du;
                    continue;
                }
                // Pixels keep this texel until u reaches the next one (or, past the last, to the end).
                int n = u >= uMax ? b.x1 - x : static_cast<int>(((int64_t{iu + 1} << 16) - u + du - 1) / du);
                n = std::clamp(n, 1, b.x1 - x);
                if (col[iu]) Span(row, x, x + n, modulated(col[iu]));
                x += n;
                u += du * n;
            }
            continue;
        }
        for (int x = b.x0; x < b.x1; ++x, u += du) {
            int64_t uc = std::clamp(u, uMin, uMax);
            int iu = static_cast<int>(uc >> 16);
            uint32_t fu = static_cast<uint32_t>((uc >> 8) & 0xff);
            int iu1 = iu + 1 < sx + sw ? iu + 1 : iu;
            const uint32_t t00 = r0[iu], t01 = r0[iu1], t10 = r1[iu], t11 = r1[iu1];
            if ((t00 | t01 | t10 | t11) == 0u) continue;  // clear texels: glyph gaps, margins
            const uint32_t t = t00 == t01 && t00 == t10 && t00 == t11 ? t00 : Lerp(Lerp(t00, t01, fu), Lerp(t10, t11, fu), fv);
            row[x] = Over(row[x], modulated(t));
        }
    }
}

}  // namespace SoftwareRaster

}  // namespace engine
