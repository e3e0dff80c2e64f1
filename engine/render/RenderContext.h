#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

struct Sprite;

/// What world renderers draw into: the frame's draw list and the camera that projects it.
/// Shapes with any point behind the near plane are dropped (they would fold over the screen).
class RenderContext {
public:
    RenderContext(const Camera& camera, DrawList& list) : _camera(camera), _projection(camera), _list(list) {}
    const Camera& camera() const { return _camera; }
    DrawList& list() { return _list; }

    /// Screen position of a world point; false behind the near plane.
    bool Project(const Vector3& world, Vector2& screen) const;
    /// Depth of a world point along the camera's forward axis.
    float Depth(const Vector3& world) const;
    float PixelsPerUnitAt(const Vector3& world) const;

    /// A world quad (corners lower-left, lower-right, upper-right, upper-left of the image).
    void Quad(const Sprite* sprite, const Vector3 corners[4], const Color& color, Vector4 uv = {0.f, 0.f, 1.f, 1.f});
    /// A convex world polygon in one colour.
    void Convex(const std::vector<Vector3>& pts, const Color& color);
    /// A closed band between two outlines of equal length (a ring), in one colour.
    void Band(const std::vector<Vector3>& inner, const std::vector<Vector3>& outer, const Color& color);
    /// Text facing the screen, anchored at a world point, one line `worldHeight` tall, with a
    /// drop shadow unless asked not to.
    void Text(const std::vector<TextRun>& runs, const Vector3& at, float worldHeight, TextAnchor anchor, bool bold,
              bool shadow = true);

private:
    const Camera& _camera;
    Camera::Projection _projection;  // the camera does not move while a frame is built
    DrawList& _list;
};

}  // namespace engine
