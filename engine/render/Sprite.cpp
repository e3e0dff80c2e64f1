/*
 * Draws anti-aliased shapes into RGBA byte images and wraps such images as shared sprites. The
 * shape calls describe themselves as a signed distance, which Paint turns into per-pixel coverage
 * and Blend composites over what is there. Sprites come from MakeSprite, which stores finished
 * pixels, or MakeDeferredSprite, which stores a painter that image() runs on first use. The
 * solidity flags are worked out once on demand from those pixels, so asking for them also paints a
 * deferred sprite.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

// Negative sizes become 0. _px is sized from _w and _h, so both must stay declared before it in
// the class.
ImageBuffer::ImageBuffer(int width, int height, Color fill)
    : _w(std::max(0, width)), _h(std::max(0, height)), _px(static_cast<size_t>(_w) * static_cast<size_t>(_h) * 4) {
    // The bytes start at zero, which is already clear: loaded pictures are written over at once.
    if (fill.R8() | fill.G8() | fill.B8() | fill.A8()) Clear(fill);
}

// Reads outside the image give clear and SetPixel ignores writes there, so callers need no bounds
// checks of their own.
Color ImageBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return Color::Clear();
    const uint8_t* p = &_px[(static_cast<size_t>(y) * _w + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void ImageBuffer::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return;
    uint8_t* p = &_px[(static_cast<size_t>(y) * _w + x) * 4];
    p[0] = c.R8();
    p[1] = c.G8();
    p[2] = c.B8();
    p[3] = c.A8();
}

void ImageBuffer::Clear(const Color& c) {
    // The colour goes to bytes once, not once a pixel.
    const uint8_t rgba[4] = {c.R8(), c.G8(), c.B8(), c.A8()};
    for (size_t i = 0; i < _px.size(); i += 4) std::memcpy(&_px[i], rgba, 4);
}

// Source-over on straight alpha. The sum is divided by outA because stored colours are not
// premultiplied: half-covered opaque red over a clear pixel gives outA 0.5 and red (1 * 0.5 + 0) /
// 0.5 = 1, so the edge keeps its full hue and only its alpha drops.
void ImageBuffer::Blend(int x, int y, const Color& c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0.f) return;
    Color d = GetPixel(x, y);
    float outA = a + d.a * (1.f - a);
    if (outA <= 0.f) return;
    auto mix = [&](float s, float dst) { return (s * a + dst * d.a * (1.f - a)) / outA; };
    SetPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

template <class Sdf> void ImageBuffer::Paint(float x0, float y0, float x1, float y1, const Color& c, Sdf sdf) {
    // One extra pixel each way leaves room for the soft edge; clamping to the image keeps
    // off-image shapes from costing loops.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1))), iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    int ix1 = std::min(_w, static_cast<int>(std::ceil(x1 + 1))), iy1 = std::min(_h, static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // Distance is taken at the pixel's centre. A depth of 0.5 or more inside gives full
            // coverage, the edge itself gives 0.5, and 0.5 outside gives none. A rectangle on
            // whole pixels therefore stays sharp: its border pixels have centres exactly 0.5
            // inside.
            float d = sdf(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            float cov = Mathf::Clamp01(0.5f - d);  // one-pixel soft edge
            if (cov > 0.f) Blend(x, y, c, cov);
        }
}

// The box is shrunk by r and the distance then reduced by r, which rounds the corners. The length
// term measures points outside the shrunk box; the min term gives the negative depth inside it.
static float BoxSdf(Vector2 p, Vector2 centre, Vector2 half, float r) {
    Vector2 q = glm::abs(p - centre) - half + Vector2(r);
    return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

void ImageBuffer::FillRect(float x, float y, float w, float h, const Color& c) { FillRoundedRect(x, y, w, h, 0.f, c); }

void ImageBuffer::FillRoundedRect(float x, float y, float w, float h, float radius, const Color& c) {
    Vector2 half(w * 0.5f, h * 0.5f), centre(x + half.x, y + half.y);
    // A radius beyond half the shorter side is cut down, giving a capsule end instead of a broken
    // shape.
    float r = std::min({radius, half.x, half.y});
    Paint(x, y, x + w, y + h, c, [&](Vector2 p) { return BoxSdf(p, centre, half, r); });
}

void ImageBuffer::StrokeRoundedRect(float x, float y, float w, float h, float radius, float t, const Color& c) {
    Vector2 half(w * 0.5f, h * 0.5f), centre(x + half.x, y + half.y);
    float r = std::min({radius, half.x, half.y});
    Paint(x, y, x + w, y + h, c, [&](Vector2 p) {
        float d = BoxSdf(p, centre, half, r);
        // Keeps the band from the edge to t inside it, so the stroke never widens the shape. With
        // t = 3, d = -1.5 gives -1.5 (covered) and d = -5 gives 2 (the hollow middle).
        return std::max(d, -d - t);
    });
}

void ImageBuffer::FillCircle(float cx, float cy, float r, const Color& c) {
    Paint(cx - r, cy - r, cx + r, cy + r, c, [&](Vector2 p) { return glm::length(p - Vector2(cx, cy)) - r; });
}

void ImageBuffer::StrokeCircle(float cx, float cy, float r, float t, const Color& c) {
    Paint(cx - r, cy - r, cx + r, cy + r, c, [&](Vector2 p) {
        float d = glm::length(p - Vector2(cx, cy)) - r;
        return std::max(d, -d - t);
    });
}

static float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // Clamping to 0..1 keeps the nearest point on the segment, which is what rounds a line's ends.
    // A zero-length segment measures from a instead of dividing by zero.
    float t = len2 > 0.f ? Mathf::Clamp01(glm::dot(p - a, ab) / len2) : 0.f;
    return glm::length(p - (a + ab * t));
}

void ImageBuffer::FillPolygon(const std::vector<Vector2>& pts, const Color& c) {
    if (pts.size() < 3) return;
    Vector2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Paint(lo.x, lo.y, hi.x, hi.y, c, [&](Vector2 p) {
        float d = 1e9f;
        bool inside = false;
        // Starting j at the last point closes the outline.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
            // Even-odd test: each edge crossed by a ray to the right flips inside. Horizontal
            // edges fail the first comparison, so the division never meets a zero height.
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    });
}

void ImageBuffer::FillStar(float cx, float cy, float outer, float inner, int points, const Color& c) {
    points = std::max(2, points);
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is up with y down, and alternates outer and inner corners.
        // Five points make ten corners, 36 degrees apart.
        float ang = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + std::cos(ang) * r, cy + std::sin(ang) * r});
    }
    FillPolygon(pts, c);
}

void ImageBuffer::Line(Vector2 a, Vector2 b, float t, const Color& c) {
    Vector2 lo = glm::min(a, b) - Vector2(t), hi = glm::max(a, b) + Vector2(t);
    Paint(lo.x, lo.y, hi.x, hi.y, c, [&](Vector2 p) { return SegmentDistance(p, a, b) - t * 0.5f; });
}

// Multiplies each pixel by the row's tint, so white pixels take the gradient as it is and black
// ones stay black.
void ImageBuffer::VerticalShade(const Color& top, const Color& bottom) {
    for (int y = 0; y < _h; ++y) {
        float t = _h > 1 ? static_cast<float>(y) / static_cast<float>(_h - 1) : 0.f;
        Color tint = Color::Lerp(top, bottom, t);
        for (int x = 0; x < _w; ++x) {
            Color p = GetPixel(x, y);
            SetPixel(x, y, {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a});
        }
    }
}

static bool SolidWhite(const ImageBuffer& img, int x0, int y0, int x1, int y1) {
    // An empty region counts as not solid, so a nine-slice part without a margin never sets its
    // bit.
    if (x1 <= x0 || y1 <= y0) return false;
    const auto& px = img.pixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(img.width()) + static_cast<size_t>(x)) * 4];
            if (p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != 255) return false;
        }
    return true;
}

std::vector<Vector2> RoundedRectOutline(float x, float y, float w, float h, float radius, int imageW, int imageH) {
    float r = std::min({radius, w * 0.5f, h * 0.5f});
    float W = static_cast<float>(imageW), H = static_cast<float>(imageH);
    // In the outline's own space: 0..1, y up.
    float x0 = x / W, x1 = (x + w) / W, y0 = 1.f - (y + h) / H, y1 = 1.f - y / H;
    // The radius is scaled separately for each axis, so corners stay round in pixels when the
    // image is not square.
    float rx = r / W, ry = r / H;
    const Vector2 centres[4] = {{x1 - rx, y0 + ry}, {x1 - rx, y1 - ry}, {x0 + rx, y1 - ry}, {x0 + rx, y0 + ry}};
    std::vector<Vector2> out;
    const int steps = 4;
    // Corners run from bottom right counter-clockwise, each a quarter turn of five points: c = 0
    // spans -90 to 0 degrees, c = 1 spans 0 to 90. The result is 20 points.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
            float a = (-90.f + 90.f * static_cast<float>(c) + 90.f * static_cast<float>(i) / steps) * Mathf::Deg2Rad;
            out.push_back({centres[c].x + std::cos(a) * rx, centres[c].y + std::sin(a) * ry});
        }
    return out;
}

const ImageBuffer& Sprite::image() const {
    if (_paint) {
        ImageBuffer painted = _paint();
        // Dropped whatever the outcome, so the painter is not run again and painted() turns true
        // even after a size mismatch.
        _paint = nullptr;
        if (painted.width() == _width && painted.height() == _height) _image = std::move(painted);
        else {
            // The layout already used the promised size; a picture of another size would be misplaced.
            Log::Error("sprite '{}' painted {}x{} instead of {}x{}; drawn blank", name, painted.width(), painted.height(), _width, _height);
            _image = ImageBuffer(_width, _height);
        }
    }
    return _image;
}

void Sprite::Classify() const {
    if (_classified) return;
    _classified = true;
    const ImageBuffer& img = image();
    _solid = SolidWhite(img, 0, 0, img.width(), img.height());
    // Image rows run from the top, so the bottom margin (border.y) is the last rows.
    const int xs[4] = {0, static_cast<int>(border.x), img.width() - static_cast<int>(border.z), img.width()};
    // Descending, so row 0 is the bottom margin. For height 32 with margins of 12 this is 32, 20,
    // 12, 0, and row 0 covers image rows 20 to 31.
    const int ys[4] = {img.height(), img.height() - static_cast<int>(border.y), static_cast<int>(border.w), 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (SolidWhite(img, xs[col], ys[row + 1], xs[col + 1], ys[row])) _solidSlices |= 1u << (row * 3 + col);
}

bool Sprite::solid() const {
    Classify();
    return _solid;
}

unsigned Sprite::solidSlices() const {
    Classify();
    return _solidSlices;
}

std::shared_ptr<Sprite> Sprite::New(std::string name, int width, int height, Vector4 border, float ppu, Vector2 pivot,
                                    std::vector<Vector2> outline) {
    static std::atomic<uint64_t> next{1};
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->border = border;
    // A scale of zero or less falls back to 100, since size() divides by it.
    s->pixelsPerUnit = ppu > 0.f ? ppu : 100.f;
    s->pivot = pivot;
    s->outline = std::move(outline);
    // Ids start at 1, leaving 0 for a Sprite not made here; the atomic counter keeps them unique
    // across threads.
    s->id = next++;
    s->_width = std::max(0, width);
    s->_height = std::max(0, height);
    return s;
}

SpritePtr MakeDeferredSprite(std::string name, int width, int height, std::function<ImageBuffer()> paint, Vector4 border, float ppu,
                             Vector2 pivot, std::vector<Vector2> outline) {
    auto s = Sprite::New(std::move(name), width, height, border, ppu, pivot, std::move(outline));
    s->_paint = std::move(paint);
    return s;
}

SpritePtr MakeSprite(std::string name, ImageBuffer image, Vector4 border, float ppu, Vector2 pivot, std::vector<Vector2> outline) {
    // The size is read here, before the next line moves the image away.
    auto s = Sprite::New(std::move(name), image.width(), image.height(), border, ppu, pivot, std::move(outline));
    s->_image = std::move(image);
    return s;
}

}  // namespace engine
