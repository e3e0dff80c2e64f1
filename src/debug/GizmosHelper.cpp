/*
 * Breaks debug shapes into the line, rectangle, circle and point calls of DebugHelper, and keeps
 * no state of its own. Grids and colliders are built from single lines, while attack ranges and
 * squares become rectangles given by centre and size. The grid lies in the x/z plane at the
 * origin's height, but a collider's outline is drawn in x/y at z = 0.
 */
#include "debug/GizmosHelper.h"

#include "debug/DebugHelper.h"

using engine::Vector3;

// Magenta and red: the colours the game's detection and attack drawings have always used.
engine::Color GizmosHelper::DefaultColor() { return engine::Color(1.f, 0.f, 1.f, 1.f); }
engine::Color GizmosHelper::AttackColor() { return engine::Color(1.f, 0.f, 0.f, 1.f); }

void GizmosHelper::DrawLine(const Vector3& a, const Vector3& b, const engine::Color& c) { DebugHelper::DrawLine(a, b, c); }
void GizmosHelper::DrawRect(const Vector3& center, const engine::Vector2& size, const engine::Color& c) { DebugHelper::DrawRect(center, size, c); }
void GizmosHelper::DrawCircle(const Vector3& center, float radius, const engine::Color& c) { DebugHelper::DrawCircle(center, radius, c); }
void GizmosHelper::DrawPoint(const Vector3& p, const engine::Color& c) { DebugHelper::DrawPoint(p, c); }

void GizmosHelper::DrawCollider(const engine::BoxCollider2D* collider, const engine::Color& c) {
    if (!collider) return;
    engine::Bounds2D b = collider->bounds();
    // Corners run round the box in order, so joining each to (i + 1) % 4 draws the four sides, and
    // 3 to 0 closes the outline.
    Vector3 p[4] = {{b.min.x, b.min.y, 0}, {b.max.x, b.min.y, 0}, {b.max.x, b.max.y, 0}, {b.min.x, b.max.y, 0}};
    for (int i = 0; i < 4; ++i) DebugHelper::DrawLine(p[i], p[(i + 1) % 4], c);
}

void GizmosHelper::DrawGrid(const Vector3& origin, int gridWidth, int gridHeight, float cellSize, const engine::Color& c) {
    const float w = static_cast<float>(gridWidth) * cellSize, h = static_cast<float>(gridHeight) * cellSize;
    // The inclusive bound draws the far edge too: 8 cells need 9 lines.
    for (int x = 0; x <= gridWidth; ++x) DebugHelper::DrawLine(origin + Vector3(static_cast<float>(x) * cellSize, 0, 0), origin + Vector3(static_cast<float>(x) * cellSize, 0, h), c);
    for (int z = 0; z <= gridHeight; ++z) DebugHelper::DrawLine(origin + Vector3(0, 0, static_cast<float>(z) * cellSize), origin + Vector3(w, 0, static_cast<float>(z) * cellSize), c);
}

void GizmosHelper::DrawAttackRange(const Vector3& center, int range, float cellSize, const engine::Color& c) {
    // `range` cells on both sides plus the centre cell: range 2 with cells of 1.5 gives 5 * 1.5 =
    // 7.5.
    const float side = (2.f * static_cast<float>(range) + 1.f) * cellSize;
    DebugHelper::DrawRect(center, {side, side}, c);
}

void GizmosHelper::DrawBoardSquare3D(const Vector3& first, int count, float size, float spacing, const engine::Color& c) {
    for (int i = 0; i < count; ++i) DrawSquare(first + Vector3(static_cast<float>(i) * spacing, 0, 0), size, c);
}

void GizmosHelper::DrawSquare(const Vector3& center, float size, const engine::Color& c) { DebugHelper::DrawRect(center, {size, size}, c); }
