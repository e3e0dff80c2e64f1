/*
 * Breaks each shape down into straight segments that DrawLine appends to one shared list with an
 * expiry time. Nothing is rendered here: a renderer fetches the segments through Lines(), which
 * first removes the expired ones. Entries leave the list only through Lines() or Clear(), so dense
 * fills cost memory until one of them runs.
 */
#include "debug/DebugHelper.h"

#include <cmath>

#include "engine/core/Time.h"

using engine::Vector3;

namespace {
constexpr float kTwoPi = 6.28318531f;
constexpr float kPointRadius = 0.05f;
}  // namespace

void DebugHelper::DrawLine(const Vector3& a, const Vector3& b, const engine::Color& c, float duration) {
    _lines.push_back({a, b, c, engine::Time::time() + duration});
}

void DebugHelper::DrawRect(const Vector3& center, const engine::Vector2& size, const engine::Color& c, float duration) {
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // The corners go round the rectangle, so joining each to the next, with % 4 closing the loop,
    // gives the outline and no diagonals. size.y runs along z: a size of 4 by 2 reaches 2 units
    // either way in x and 1 in z.
    Vector3 p[4] = {center + Vector3(-hx, 0, -hz), center + Vector3(hx, 0, -hz), center + Vector3(hx, 0, hz), center + Vector3(-hx, 0, hz)};
    for (int i = 0; i < 4; ++i) DrawLine(p[i], p[(i + 1) % 4], c, duration);
}

void DebugHelper::FillRect(const Vector3& center, const engine::Vector2& size, const engine::Color& c, float duration) {
    const float hx = size.x * 0.5f;
    // Each row is a separate list entry, roughly 100 per unit of depth, so keep large fills rare
    // or short-lived.
    for (float z = -size.y * 0.5f; z <= size.y * 0.5f; z += 0.01f) DrawLine(center + Vector3(-hx, 0, z), center + Vector3(hx, 0, z), c, duration);
}

void DebugHelper::DrawBounds(const Vector3& min, const Vector3& max, const engine::Color& c, float duration) {
    // The outline is flat and lies halfway up: bounds from y = 0 to y = 2 are drawn at y = 1.
    DrawRect((min + max) * 0.5f, {max.x - min.x, max.z - min.z}, c, duration);
}

void DebugHelper::DrawCircle(const Vector3& center, float radius, const engine::Color& c, float angleStep, float duration) {
    // Converts degrees to radians. A zero or negative step becomes 10 degrees, since the loop
    // below would otherwise never reach a full turn.
    const float step = (angleStep > 0.f ? angleStep : 10.f) * kTwoPi / 360.f;
    for (float a = 0.f; a < kTwoPi; a += step) {
        // Clamps the last segment so the circle closes exactly: a step of 100 degrees gives 0-100,
        // 100-200, 200-300 and 300-360.
        float b = std::fmin(a + step, kTwoPi);
        DrawLine(center + Vector3(std::cos(a), 0, std::sin(a)) * radius, center + Vector3(std::cos(b), 0, std::sin(b)) * radius, c, duration);
    }
}

void DebugHelper::FillCircle(const Vector3& center, float radius, const engine::Color& c, float angleStep, float duration) {
    const float step = (angleStep > 0.f ? angleStep : 10.f) * kTwoPi / 360.f;
    // The fill is a fan of spokes from the centre, so gaps widen towards the rim; a smaller
    // angleStep makes it denser.
    for (float a = 0.f; a < kTwoPi; a += step) DrawLine(center, center + Vector3(std::cos(a), 0, std::sin(a)) * radius, c, duration);
}

void DebugHelper::DrawPoint(const Vector3& p, const engine::Color& c, float duration) { DrawCircle(p, kPointRadius, c, 10.f, duration); }
void DebugHelper::FillPoint(const Vector3& p, const engine::Color& c, float duration) { FillCircle(p, kPointRadius, c, 10.f, duration); }

void DebugHelper::DrawHLine(float y, float xMin, float xMax, const engine::Color& c, float duration) {
    // These lines lie in the x-y plane at z = 0, unlike the rectangles and circles, which lie in
    // x-z.
    DrawLine({xMin, y, 0.f}, {xMax, y, 0.f}, c, duration);
}

void DebugHelper::DrawHLines(float y, int count, float step, float xMin, float xMax, const engine::Color& c, float duration) {
    // Centres the group on y: with y = 0, count 3 and step 2, first is -2 and the lines fall at
    // -2, 0 and 2. A count of 0 draws nothing.
    const float first = y - step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) DrawHLine(first + step * static_cast<float>(i), xMin, xMax, c, duration);
}

void DebugHelper::DrawVLine(float x, float yMin, float yMax, const engine::Color& c, float duration) {
    DrawLine({x, yMin, 0.f}, {x, yMax, 0.f}, c, duration);
}

void DebugHelper::DrawVLines(float x, int count, float step, float yMin, float yMax, const engine::Color& c, float duration) {
    const float first = x - step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) DrawVLine(first + step * static_cast<float>(i), yMin, yMax, c, duration);
}

void DebugHelper::DrawParabola(const Vector3& start, float speedX, float speedY, float height, const engine::Color& c, float duration) {
    // The progress below is divided by height, so zero must leave here.
    if (height == 0.f) return;
    Vector3 prev = start;
    float x = 0.f, s = 0.f;
    for (int i = 0; i < 100; ++i) {
        x += speedX * 0.02f;
        s += speedY * 0.02f;
        const float k = s / height;
        // With height 2 and speedY 2, s grows by 0.04 a step. After 25 steps k is 0.5 and the arc
        // peaks at 4 x 2 x 0.5 x 0.5 = 2; after 50 it is back at the start height, and the
        // remaining steps run below it.
        Vector3 next = start + Vector3(x, 4.f * height * k * (1.f - k), 0.f);
        DrawLine(prev, next, c, duration);
        prev = next;
    }
}

const std::vector<DebugHelper::Line>& DebugHelper::Lines() {
    const float now = engine::Time::time();
    // The comparison is strict, so a line with duration 0 survives reads made at the same game
    // time and goes once time advances.
    std::erase_if(_lines, [now](const Line& l) { return l.until < now; });
    return _lines;
}

void DebugHelper::Clear() { _lines.clear(); }
