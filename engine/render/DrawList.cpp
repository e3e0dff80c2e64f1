/*
 * Collects a frame's shapes into shared vertex and index arrays, plus a command list that says in
 * which order to draw them. Quads, rectangles and polygons all end in Add, which asks Batch for a
 * command to extend and then appends the geometry. Texts are stored whole and get a command each,
 * which also ends the current triangle batch. The clip in force when something is added is copied
 * into its command.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

// Only the last command may be extended, since joining an earlier one would change the drawing
// order. The reference returned is good until the next command is pushed.
DrawList::Command& DrawList::Batch(const Sprite* sprite, bool opaque, bool rects, Sampling sampling) {
    bool clipped = !_clips.empty();
    Rect clip = clipped ? _clips.back() : Rect();
    if (!_commands.empty()) {
        Command& last = _commands.back();
        // Consecutive triangles with one texture and clip go out in one backend call.
        if (last.kind == Command::Kind::Triangles && last.sprite == sprite && last.opaque == opaque &&
            last.rects == rects && last.sampling == sampling && last.clipped == clipped && (!clipped || last.clip == clip))
            return last;
    }
    Command c;
    c.kind = Command::Kind::Triangles;
    c.sprite = sprite;
    c.opaque = opaque;
    c.rects = rects;
    c.sampling = sampling;
    // The batch starts at the current end of the indices, so Batch must run before the new ones
    // are appended.
    c.firstIndex = static_cast<uint32_t>(_indices.size());
    c.clipped = clipped;
    c.clip = clip;
    _commands.push_back(c);
    return _commands.back();
}

void DrawList::AddTriangles(const Sprite* sprite, const DrawVertex* verts, size_t vertCount, const int* idx,
                            size_t idxCount) {
    Add(sprite, verts, vertCount, idx, idxCount, false);
}

void DrawList::Add(const Sprite* sprite, const DrawVertex* verts, size_t vertCount, const int* idx, size_t idxCount,
                   bool rect, Sampling sampling) {
    if (vertCount == 0 || idxCount < 3) return;
    // A sprite may hold transparent texels, so only untextured shapes with every vertex at full
    // alpha count as opaque.
    bool opaque = sprite == nullptr;
    for (size_t i = 0; i < vertCount && opaque; ++i) opaque = verts[i].color.a >= 1.f;
    // Sampling means nothing without a sprite; using one value for it lets plain shapes share a
    // batch.
    Command& c = Batch(sprite, opaque, rect, sprite ? sampling : Sampling::Smooth);
    int base = static_cast<int>(_verts.size());
    _verts.insert(_verts.end(), verts, verts + vertCount);
    // Indices are rebased to the shared array: with 10 vertices already stored, 0, 1, 2 become 10,
    // 11, 12.
    for (size_t i = 0; i < idxCount; ++i) _indices.push_back(base + idx[i]);
    c.indexCount += static_cast<uint32_t>(idxCount);
}

void DrawList::AddQuad(const Sprite* sprite, const Vector2 p[4], const Color& color, Vector4 uv, Sampling sampling) {
    if (color.a <= 0.f) return;
    if (sprite && sprite->solid()) sprite = nullptr;  // a white square is just its colour
    // Screen y grows upward but v grows downward, so the lower corners take uv.w, the bottom edge
    // of the region.
    DrawVertex v[4] = {{p[0], color, {uv.x, uv.w}}, {p[1], color, {uv.z, uv.w}}, {p[2], color, {uv.z, uv.y}},
                       {p[3], color, {uv.x, uv.y}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Exact comparison is intended: a slightly turned quad must not be flagged as a rectangle.
    bool aligned = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
    Add(sprite, v, 4, idx, 6, aligned, sampling);
}

void DrawList::AddRect(const Sprite* sprite, const Rect& r, const Color& color, Vector4 uv, Sampling sampling) {
    if (r.width <= 0.f || r.height <= 0.f) return;
    Vector2 p[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    AddQuad(sprite, p, color, uv, sampling);
}

void DrawList::AddConvex(const std::vector<Vector2>& pts, const Color& color) {
    if (pts.size() < 3 || color.a <= 0.f) return;
    std::vector<DrawVertex> v;
    v.reserve(pts.size());
    for (auto& p : pts) v.push_back({p, color, {0.5f, 0.5f}});
    std::vector<int> idx;
    idx.reserve((pts.size() - 2) * 3);
    // n points give n - 2 triangles: five points give (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    AddTriangles(nullptr, v.data(), v.size(), idx.data(), idx.size());
}

void DrawList::AddText(TextBlock text) {
    if (text.runs.empty() || text.pixelSize < 1.f) return;
    Command c;
    c.kind = Command::Kind::Text;
    c.text = static_cast<int>(_texts.size());
    c.clipped = !_clips.empty();
    if (c.clipped) c.clip = _clips.back();
    _texts.push_back(std::move(text));
    _commands.push_back(c);
}

void DrawList::PushClip(const Rect& r) {
    Rect c = r;
    if (!_clips.empty()) {
        const Rect& o = _clips.back();
        float x0 = std::max(o.xMin(), r.xMin()), y0 = std::max(o.yMin(), r.yMin());
        float x1 = std::min(o.xMax(), r.xMax()), y1 = std::min(o.yMax(), r.yMax());
        // Clips that do not overlap give a zero size, never a negative one. The empty clip is
        // still pushed so that its PopClip has something to remove.
        c = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    _clips.push_back(c);
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::MarkGroundEnd() {
    _groundCommands = _commands.size();
    _groundVertices = _verts.size();
    _groundIndices = _indices.size();
}

void DrawList::Clear() {
    // Open clips and ground marks are dropped too, so nothing carries over into the next frame.
    _groundCommands = _groundVertices = _groundIndices = 0;
    _verts.clear();
    _indices.clear();
    _commands.clear();
    _texts.clear();
    _clips.clear();
}

}  // namespace engine
