/*
 * Rasterises rectangles, triangles and scaled images into a 32-bit pixel buffer on the CPU. Image
 * pixels are premultiplied once, when a SoftImage is built, and flat colours once per draw call;
 * Over depends on that form. The drawing calls clip to the target first, turn float edges into
 * pixel ranges with CentreCeil, then write runs through Span or single pixels through Over.
 * Nothing is kept between calls but a per-thread scratch row in DrawImage, which is refilled
 * before it is read.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstddef>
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
    // A 16-bit lane peaks at 255 * 255 + 128, plus at most 254 from the second step, which stays
    // below 65536, so blue cannot spill into red.
    uint32_t rb = (dst & kRB) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    uint32_t ag = ((dst >> 8) & kRB) * inv + 0x00800080u;
    ag = ((ag + ((ag >> 8) & kRB)) >> 8) & kRB;
    // A plain add cannot carry between bytes, since a premultiplied channel is at most a and the
    // scaled destination at most 255 - a. Example: 0x80800000 over 0xff0000ff gives 0xff80007f.
    return src + (rb | (ag << 8));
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
    // The r, g and b factors are at most a, so a premultiplied texel multiplied by them is still
    // premultiplied and may go straight to Over.
    explicit Modulate(uint32_t argb) {
        a = argb >> 24;
        r = MulDiv255((argb >> 16) & 0xffu, a);
        g = MulDiv255((argb >> 8) & 0xffu, a);
        b = MulDiv255(argb & 0xffu, a);
        identity = argb == 0xffffffffu;
    }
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

// Writes without bounds checks, so x0 and x1 must already be clipped to the row. An opaque colour
// is filled without reading the destination.
void Span(uint32_t* row, int x0, int x1, uint32_t premul) {
    if (x1 <= x0) return;
    if ((premul >> 24) == 255u) {
        std::fill(row + x0, row + x1, premul);
        return;
    }
    for (int x = x0; x < x1; ++x) row[x] = Over(row[x], premul);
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
        // The pitch may exceed width * 4, so rows are located by bytes; the output is packed with
        // no padding.
        const uint8_t* p = rgba + static_cast<std::ptrdiff_t>(y) * pitchBytes;
        uint32_t* out = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width);
        for (int x = 0; x < img.width; ++x, p += 4)
            out[x] = Premultiply((uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
    }
    img.opaque = AllOpaque(img.pixels);
    return img;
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

void FillTriangle(PixelView& dst, const PixelBox& clip, const float xs[3], const float ys[3], uint32_t color) {
    if ((color >> 24) == 0u) return;
    // Sorted top to bottom (ties by x), so an edge shared with a neighbour is walked from the
    // same end by both and lands on the same pixels.
    int o[3] = {0, 1, 2};
    auto before = [&](int a, int b) { return ys[a] < ys[b] || (ys[a] == ys[b] && xs[a] < xs[b]); };
    // Three compare-and-swap steps sort three items; the first pair is checked again because the
    // second step may have moved a new vertex into the middle.
    if (before(o[1], o[0])) std::swap(o[0], o[1]);
    if (before(o[2], o[1])) std::swap(o[1], o[2]);
    if (before(o[1], o[0])) std::swap(o[0], o[1]);
    const float ax = xs[o[0]], ay = ys[o[0]], bx = xs[o[1]], by = ys[o[1]], cx = xs[o[2]], cy = ys[o[2]];
    // One NaN or infinity makes the whole sum non-finite, so a single test covers six coordinates.
    if (!std::isfinite(ax + ay + bx + by + cx + cy)) return;
    // This is twice the signed area; slivers and collapsed triangles are dropped.
    if (std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) < 1e-6f) return;
    PixelBox b = Bounds(dst, clip);
    if (b.empty()) return;
    const int top = std::max(b.y0, CentreCeil(ay)), mid = std::clamp(CentreCeil(by), top, b.y1),
              end = std::clamp(CentreCeil(cy), top, b.y1);
    if (end <= top) return;
    const uint32_t premul = Premultiply(color);
    // The edge from top to bottom vertex is shared by both halves and keeps its position between
    // them, so the upper rows must be walked before the lower ones.
    Edge longEdge(ax, ay, cx, cy, top);
    auto rows = [&](Edge& e, int from, int to) {
        for (int y = from; y < to; ++y) {
            float xa = longEdge.Next(), xb = e.Next();
            // The middle vertex may lie on either side of the long edge.
            if (xa > xb) std::swap(xa, xb);
            int x0 = std::max(b.x0, CentreCeil(xa)), x1 = std::min(b.x1, CentreCeil(xb));
            Span(dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride, x0, x1, premul);
        }
    };
    Edge upper(ax, ay, bx, by, top);
    rows(upper, top, mid);
    // For (0,0), (4,0), (0,4) the upper half has no rows. This edge starts at x = 3.5 on row 0 and
    // moves by -1, so rows 0 to 3 get 3, 2, 1 and 0 pixels.
    Edge lower(bx, by, cx, cy, mid);
    rows(lower, mid, end);
}

void DrawImage(PixelView& dst, const PixelBox& clip, const SoftImage& img, int sx, int sy, int sw, int sh, float dx0,
               float dy0, float dx1, float dy1, uint32_t color, bool flipX, bool flipY) {
    if ((color >> 24) == 0u || img.pixels.empty()) return;
    sx = std::clamp(sx, 0, img.width - 1);
    sy = std::clamp(sy, 0, img.height - 1);
    // A region reaching past the image is cut to it while the destination keeps its size, so the
    // remaining texels stretch over the full target.
    sw = std::min(sw, img.width - sx);
    sh = std::min(sh, img.height - sy);
    float dw = dx1 - dx0, dh = dy1 - dy0;
    // Written as !(dw > 0) so that NaN sizes are rejected too.
    if (sw <= 0 || sh <= 0 || !(dw > 0.f) || !(dh > 0.f)) return;
    // Same size: snap to whole pixels and copy texel for texel, so texts stay crisp.
    if (std::fabs(dw - static_cast<float>(sw)) < 0.5f && std::fabs(dh - static_cast<float>(sh)) < 0.5f) {
        dx0 = std::round(dx0);
        dy0 = std::round(dy0);
        dw = static_cast<float>(sw);
        dh = static_cast<float>(sh);
    }
    PixelBox b = Bounds(dst, clip).Intersect({CentreCeil(dx0), CentreCeil(dy0), CentreCeil(dx0 + dw), CentreCeil(dy0 + dh)});
    if (b.empty()) return;
    const Modulate mod(color);
    // Texel-centre coordinates in 16.16 fixed point, stepping one pixel at a time.
    const double ku = static_cast<double>(sw) / dw, kv = static_cast<double>(sh) / dh;
    auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * 65536.0)); };
    // Maps a pixel centre to a texel position where whole numbers are texel centres, hence the -
    // 0.5. With four texels drawn 1:1, pixel 0 maps to 0, or to 3 when flipped.
    auto start = [](int p, float d0, double k, int s0, int size, bool flip) {
        double t = (static_cast<double>(p) + 0.5 - d0) * k;
        return flip ? s0 + size - t - 0.5 : s0 + t - 0.5;
    };
    const int64_t du = fixed(flipX ? -ku : ku), dv = fixed(flipY ? -kv : kv);
    const int64_t uStart = fixed(start(b.x0, dx0, ku, sx, sw, flipX));
    int64_t v = fixed(start(b.y0, dy0, kv, sy, sh, flipY));
    // The limits are the centres of the region's outer texels. Clamping to them keeps the filter
    // from reading neighbouring texels outside the region.
    const int64_t uMin = int64_t{sx} << 16, uMax = int64_t{sx + sw - 1} << 16;
    const int64_t vMin = int64_t{sy} << 16, vMax = int64_t{sy + sh - 1} << 16;
    static thread_local std::vector<uint32_t> column;  // one row of vertically filtered texels
    // A step of exactly one texel with no fraction means each pixel sits on a texel centre and
    // needs no filtering. Mirrored images step by -65536 and do not qualify.
    const bool exact = du == 65536 && (uStart & 0xffff) == 0 && dv == 65536 && (v & 0xffff) == 0;
    for (int y = b.y0; y < b.y1; ++y, v += dv) {
        uint32_t* row = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride;
        int64_t vc = std::clamp(v, vMin, vMax);
        int iv = static_cast<int>(vc >> 16);
        uint32_t fv = static_cast<uint32_t>((vc >> 8) & 0xff);
        const uint32_t* r0 = img.pixels.data() + static_cast<size_t>(iv) * static_cast<size_t>(img.width);
        // On the region's last row the row blends with itself.
        const uint32_t* r1 = iv + 1 < sy + sh ? r0 + img.width : r0;
        if (exact) {
            const uint32_t* src = r0 + (uStart >> 16);
            // A raw copy is right only when neither blending nor tinting could change a texel.
            if (img.opaque && mod.identity) {
                std::memcpy(row + b.x0, src, static_cast<size_t>(b.x1 - b.x0) * sizeof(uint32_t));
                continue;
            }
            for (int x = b.x0; x < b.x1; ++x, ++src)
                if (*src) row[x] = Over(row[x], mod(*src));
            continue;
        }
        int64_t u = uStart;
        // Remembers the last tinted texel, as neighbours often repeat. Starting at 0 and 0 is
        // valid because a clear texel stays clear under any tint.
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
            // The vertical weight is the same along the row, so sw mixes here replace two per
            // output pixel below.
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
                // The division above rounds up. With du = 16384 and u = -24576 it gives (65536 +
                // 24576 + 16383) / 16384 = 6, the first step at which u passes 65536. At least one
                // pixel is taken so the loop advances.
                n = std::clamp(n, 1, b.x1 - x);
                if (col[iu]) Span(row, x, x + n, modulated(col[iu]));
                x += n;
                u += du * n;
            }
            continue;
        }
        // Handles shrinking, horizontal mirroring and 1:1 widths that are not an exact copy,
        // sampling four texels per pixel.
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
