#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// Debug lines in the world, drawn by the debug layer while it shows. Each line lives for its
/// duration in game seconds (0: this frame only).
class DebugHelper {
public:
    struct Line {
        engine::Vector3 a, b;
        engine::Color color;
        float until;
    };

    static void DrawLine(const engine::Vector3& a, const engine::Vector3& b, const engine::Color& c, float duration = 0.f);
    /// A rectangle on the ground plane (x-z) from its centre and size.
    static void DrawRect(const engine::Vector3& center, const engine::Vector2& size, const engine::Color& c, float duration = 0.f);
    /// Horizontal lines 0.01 units apart over the rectangle.
    static void FillRect(const engine::Vector3& center, const engine::Vector2& size, const engine::Color& c, float duration = 0.f);
    static void DrawBounds(const engine::Vector3& min, const engine::Vector3& max, const engine::Color& c, float duration = 0.f);
    /// Segments every angleStep degrees, stopping below a full turn.
    static void DrawCircle(const engine::Vector3& center, float radius, const engine::Color& c, float angleStep = 10.f, float duration = 0.f);
    static void FillCircle(const engine::Vector3& center, float radius, const engine::Color& c, float angleStep = 10.f, float duration = 0.f);
    static void DrawPoint(const engine::Vector3& p, const engine::Color& c, float duration = 0.f);
    static void FillPoint(const engine::Vector3& p, const engine::Color& c, float duration = 0.f);
    static void DrawHLine(float y, float xMin, float xMax, const engine::Color& c, float duration = 0.f);
    static void DrawHLines(float y, int count, float step, float xMin, float xMax, const engine::Color& c, float duration = 0.f);
    static void DrawVLine(float x, float yMin, float yMax, const engine::Color& c, float duration = 0.f);
    static void DrawVLines(float x, int count, float step, float yMin, float yMax, const engine::Color& c, float duration = 0.f);
    /// 100 segments of a jump arc: each step moves x by speedX x 0.02 and the progress s by
    /// speedY x 0.02; the height over the start is 4 x height x (s / height) x (1 - s / height).
    static void DrawParabola(const engine::Vector3& start, float speedX, float speedY, float height, const engine::Color& c, float duration = 0.f);

    /// Lines still alive now; expired ones are dropped.
    static const std::vector<Line>& Lines();
    static void Clear();

private:
    static inline std::vector<Line> _lines;
};
