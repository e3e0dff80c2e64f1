#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

struct Sprite;

/// Where a text sits in its box (or around its anchor point when the box has no size).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// One vertex in screen pixels (lower-left origin) with a texture coordinate (0..1, top-left
/// origin of the sprite's image) and a colour that multiplies the texture.
struct DrawVertex {
    Vector2 position{0.f};
    Color color;
    Vector2 uv{0.f};
};

/// How a picture is scaled: Smooth filters it; Crisp (pixel art) repeats its texels as blocks
/// where it is scaled by a whole factor, and filters it only at other scales.
enum class Sampling { Smooth, Crisp };

/// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun& a, const TextRun& b) { return a.text == b.text && a.color == b.color; }
};

/// A text to draw: runs, the pixel size of a line, the box in screen pixels and how it sits in
/// it. With wrap the lines break at spaces to fit the box's width.
struct TextBlock {
    std::vector<TextRun> runs;
    float pixelSize = 16.f;
    bool bold = false;
    Rect box;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;
    /// Drawn smaller where it would overrun the box (see TextLayout::Fit).
    bool shrinkToFit = false;
    float lineSpacing = 1.f;
    /// A soft dark drop shadow under the glyphs (texts over the busy world).
    bool shadow = false;
};

/// What a backend draws in one frame, in drawing order: triangle batches with a sprite (none =
/// plain colour) and texts, each optionally clipped to a screen rectangle.
class DrawList {
public:
    struct Command {
        enum class Kind { Triangles, Text } kind = Kind::Triangles;
        const Sprite* sprite = nullptr;  // valid for the frame: the components hold their sprites
        uint32_t firstIndex = 0, indexCount = 0;
        /// Plain colour with full alpha everywhere: may be drawn without blending.
        bool opaque = false;
        /// Only screen-aligned quads of one colour each (4 vertices, 6 indices per quad, in
        /// AddQuad's order): backends may blit them as rectangles.
        bool rects = false;
        Sampling sampling = Sampling::Smooth;
        int text = -1;
        bool clipped = false;
        Rect clip;
    };

    /// Triangles; indices are relative to the given vertices.
    void AddTriangles(const Sprite* sprite, const DrawVertex* verts, size_t vertCount, const int* idx, size_t idxCount);
    /// A quad from its corners in order lower-left, lower-right, upper-right, upper-left, with the
    /// sprite's texture region uv = (u0, v0, u1, v1) stretched over it (v0 the top edge).
    void AddQuad(const Sprite* sprite, const Vector2 corners[4], const Color& color, Vector4 uv = {0.f, 0.f, 1.f, 1.f},
                 Sampling sampling = Sampling::Smooth);
    void AddRect(const Sprite* sprite, const Rect& r, const Color& color, Vector4 uv = {0.f, 0.f, 1.f, 1.f},
                 Sampling sampling = Sampling::Smooth);
    /// A convex polygon as a fan from its first point.
    void AddConvex(const std::vector<Vector2>& pts, const Color& color);
    void AddText(TextBlock text);
    /// Clips the commands added until the matching PopClip (nested clips intersect).
    void PushClip(const Rect& r);
    void PopClip();
    /// Everything added so far is the ground layer (it lies under everything else and is the
    /// same from frame to frame unless the board changes), which backends may keep drawn.
    void MarkGroundEnd();
    size_t groundCommandCount() const { return _groundCommands; }
    size_t groundVertexCount() const { return _groundVertices; }
    size_t groundIndexCount() const { return _groundIndices; }
    void Clear();

    const std::vector<DrawVertex>& vertices() const { return _verts; }
    const std::vector<int>& indices() const { return _indices; }
    const std::vector<Command>& commands() const { return _commands; }
    const std::vector<TextBlock>& texts() const { return _texts; }
    /// Number of triangles over every batch.
    size_t TriangleCount() const { return _indices.size() / 3; }

private:
    Command& Batch(const Sprite* sprite, bool opaque, bool rects, Sampling sampling);
    void Add(const Sprite* sprite, const DrawVertex* verts, size_t vertCount, const int* idx, size_t idxCount, bool rect,
             Sampling sampling = Sampling::Smooth);
    std::vector<DrawVertex> _verts;
    std::vector<int> _indices;
    std::vector<Command> _commands;
    std::vector<TextBlock> _texts;
    std::vector<Rect> _clips;
    size_t _groundCommands = 0, _groundVertices = 0, _groundIndices = 0;
};

}  // namespace engine
