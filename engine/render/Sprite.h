#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

/// An RGBA image (straight alpha, 8 bits a channel), rows stored top row first.
/// The painting calls take pixel coordinates with the origin at the top-left corner, y down,
/// and draw anti-aliased shapes over what is there (source-over).
class ImageBuffer {
public:
    ImageBuffer() = default;
    ImageBuffer(int width, int height, Color fill = Color::Clear());

    int width() const { return _w; }
    int height() const { return _h; }
    const std::vector<uint8_t>& pixels() const { return _px; }
    std::vector<uint8_t>& pixels() { return _px; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    void Clear(const Color& c);

    void FillRect(float x, float y, float w, float h, const Color& c);
    void FillRoundedRect(float x, float y, float w, float h, float radius, const Color& c);
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, const Color& c);
    void FillCircle(float cx, float cy, float r, const Color& c);
    void StrokeCircle(float cx, float cy, float r, float thickness, const Color& c);
    /// A star of `points` tips between the outer and inner radius, first tip straight up.
    void FillStar(float cx, float cy, float outer, float inner, int points, const Color& c);
    /// Any simple polygon (even-odd fill).
    void FillPolygon(const std::vector<Vector2>& pts, const Color& c);
    /// A thick line with round ends.
    void Line(Vector2 a, Vector2 b, float thickness, const Color& c);
    /// Top-to-bottom blend of the current pixels' colour toward `bottom` (keeps alpha).
    void VerticalShade(const Color& top, const Color& bottom);

private:
    /// Blends c over every pixel with the coverage of the shape whose signed distance (pixels,
    /// negative inside) sdf gives, within the box [x0, x1) x [y0, y1).
    template <class Sdf> void Paint(float x0, float y0, float x1, float y1, const Color& c, Sdf sdf);
    void Blend(int x, int y, const Color& c, float coverage);

    int _w = 0, _h = 0;
    std::vector<uint8_t> _px;
};

/// An image the renderers draw, with the data the layout needs: its size in pixels, how many
/// pixels make a world unit, the pivot (0..1 from the lower-left corner) and the nine-slice
/// margins in pixels (left, bottom, right, top). Sprites are made at start-up and never change.
/// A deferred sprite knows its size up front and paints its pixels when they are first asked
/// for, so a run that never draws (headless) never paints it.
struct Sprite {
    std::string name;
    float pixelsPerUnit = 100.f;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0.f};
    /// Unique per sprite; the backends key their texture caches on it.
    uint64_t id = 0;
    /// When the sprite is one opaque white convex shape on a clear background: its outline
    /// (counter-clockwise, 0..1 of the sprite from its lower-left corner). Renderers may draw
    /// the outline as plain geometry, far cheaper than a blended texture in software.
    std::vector<Vector2> outline;

    /// The pixels (painted now if the sprite was deferred).
    const ImageBuffer& image() const;
    /// False while a deferred sprite has not been painted.
    bool painted() const { return !_paint; }
    /// Every pixel opaque white: drawing it is drawing its tint, which backends do without a
    /// texture. solidSlices: the same for each nine-slice part, bit (row * 3 + column) with
    /// row 0 the bottom margin and column 0 the left one (the centre is bit 4).
    bool solid() const;
    unsigned solidSlices() const;

    int width() const { return _width; }
    int height() const { return _height; }
    /// Size in world units.
    Vector2 size() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
    Vector2 pivotPixels() const { return {pivot.x * width(), pivot.y * height()}; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

private:
    friend std::shared_ptr<const Sprite> MakeSprite(std::string, ImageBuffer, Vector4, float, Vector2, std::vector<Vector2>);
    friend std::shared_ptr<const Sprite> MakeDeferredSprite(std::string, int, int, std::function<ImageBuffer()>, Vector4, float,
                                                            Vector2, std::vector<Vector2>);
    static std::shared_ptr<Sprite> New(std::string name, int width, int height, Vector4 border, float pixelsPerUnit, Vector2 pivot,
                                       std::vector<Vector2> outline);
    void Classify() const;
    int _width = 0, _height = 0;
    mutable ImageBuffer _image;
    mutable std::function<ImageBuffer()> _paint;
    mutable bool _classified = false, _solid = false;
    mutable unsigned _solidSlices = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// The outline of a rounded rectangle x, y, w, h (image pixels, y down) in an image of size
/// imageW x imageH, as Sprite::outline wants it.
std::vector<Vector2> RoundedRectOutline(float x, float y, float w, float h, float radius, int imageW, int imageH);

/// Wraps a painted image as a sprite with a fresh id. `outline`: see Sprite::outline.
SpritePtr MakeSprite(std::string name, ImageBuffer image, Vector4 border = Vector4(0.f), float pixelsPerUnit = 100.f,
                     Vector2 pivot = {0.5f, 0.5f}, std::vector<Vector2> outline = {});
/// A sprite of width x height pixels that `paint` paints on first use.
SpritePtr MakeDeferredSprite(std::string name, int width, int height, std::function<ImageBuffer()> paint,
                             Vector4 border = Vector4(0.f), float pixelsPerUnit = 100.f, Vector2 pivot = {0.5f, 0.5f},
                             std::vector<Vector2> outline = {});

}  // namespace engine
