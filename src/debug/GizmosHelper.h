#pragma once
#include "engine/core/BoxCollider2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// Outlines of board cells, bench slots, colliders and ranges for the debug layer (this frame only).
class GizmosHelper {
public:
    static void DrawLine(const engine::Vector3& a, const engine::Vector3& b, const engine::Color& c = DefaultColor());
    static void DrawRect(const engine::Vector3& center, const engine::Vector2& size, const engine::Color& c = DefaultColor());
    static void DrawCircle(const engine::Vector3& center, float radius, const engine::Color& c = DefaultColor());
    static void DrawPoint(const engine::Vector3& p, const engine::Color& c = DefaultColor());
    static void DrawCollider(const engine::BoxCollider2D* collider, const engine::Color& c = DefaultColor());
    /// gridWidth x gridHeight cells of cellSize from the lower-left corner `origin` on the ground.
    static void DrawGrid(const engine::Vector3& origin, int gridWidth, int gridHeight, float cellSize, const engine::Color& c = DefaultColor());
    /// The square of cells within `range` of a cell centre.
    static void DrawAttackRange(const engine::Vector3& center, int range, float cellSize, const engine::Color& c = AttackColor());
    /// A row of `count` bench squares of `size`, `spacing` apart, from the first centre.
    static void DrawBoardSquare3D(const engine::Vector3& first, int count, float size, float spacing, const engine::Color& c = DefaultColor());
    static void DrawSquare(const engine::Vector3& center, float size, const engine::Color& c = DefaultColor());

    static engine::Color DefaultColor();
    static engine::Color AttackColor();
};
