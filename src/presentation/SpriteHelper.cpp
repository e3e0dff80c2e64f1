/*
 * Converts a sprite's pixel measurements into world units and derives sizes, margins, pivot
 * extents, boxes and texture coordinates from them. World-unit values pass through Px, which
 * divides by the sprite's pixels per unit, and the composite getters are built from the
 * single-axis ones. The texture coordinates skip that step because they are fractions of the
 * image. Nothing is stored between calls, so they can run in any order.
 */
#include "presentation/SpriteHelper.h"

namespace {
// A zero or negative density counts as 1, so the division in Px stays finite and one pixel becomes
// one unit.
float Ppu(const engine::Sprite* s) { return s->pixelsPerUnit > 0.f ? s->pixelsPerUnit : 1.f; }
float Px(const engine::Sprite* s, float pixels) { return s ? pixels / Ppu(s) : 0.f; }
}  // namespace

std::string SpriteHelper::GetName(const engine::Sprite* sprite) { return sprite ? sprite->name : "(None)"; }

float SpriteHelper::GetWidth(const engine::Sprite* sprite) { return sprite ? Px(sprite, static_cast<float>(sprite->width())) : 0.f; }
float SpriteHelper::GetHeight(const engine::Sprite* sprite) {
    return sprite ? Px(sprite, static_cast<float>(sprite->height())) : 0.f;
}
engine::Vector2 SpriteHelper::GetSize(const engine::Sprite* sprite) { return {GetWidth(sprite), GetHeight(sprite)}; }

// The result is not clamped: a 2-unit sprite with margins of 0.25 gives 1.5, but margins wider
// than the sprite give a negative width.
float SpriteHelper::GetInnerWidth(const engine::Sprite* sprite) {
    return GetWidth(sprite) - GetBorderLeft(sprite) - GetBorderRight(sprite);
}
float SpriteHelper::GetInnerHeight(const engine::Sprite* sprite) {
    return GetHeight(sprite) - GetBorderBottom(sprite) - GetBorderTop(sprite);
}
engine::Vector2 SpriteHelper::GetInnerSize(const engine::Sprite* sprite) {
    return {GetInnerWidth(sprite), GetInnerHeight(sprite)};
}

// A sprite 200 pixels wide at 100 pixels per unit is 2 units wide, so a target width of 3 gives an
// x scale of 1.5.
engine::Vector3 SpriteHelper::GetScale(const engine::Sprite* sprite, float targetWidth, float targetHeight) {
    float w = GetWidth(sprite), h = GetHeight(sprite);
    // A zero-sized sprite cannot be fitted; dividing by zero would poison every transform it touches.
    return {w > 0.f ? targetWidth / w : 1.f, h > 0.f ? targetHeight / h : 1.f, 1.f};
}

// The border vector is packed as x left, y bottom, z right, w top. GetUVsSliced reads it in the
// same order.
float SpriteHelper::GetBorderLeft(const engine::Sprite* sprite) { return sprite ? Px(sprite, sprite->border.x) : 0.f; }
float SpriteHelper::GetBorderBottom(const engine::Sprite* sprite) { return sprite ? Px(sprite, sprite->border.y) : 0.f; }
float SpriteHelper::GetBorderRight(const engine::Sprite* sprite) { return sprite ? Px(sprite, sprite->border.z) : 0.f; }
float SpriteHelper::GetBorderTop(const engine::Sprite* sprite) { return sprite ? Px(sprite, sprite->border.w) : 0.f; }

float SpriteHelper::GetLeftExtent(const engine::Sprite* sprite) { return sprite ? Px(sprite, sprite->pivotPixels().x) : 0.f; }
float SpriteHelper::GetBottomExtent(const engine::Sprite* sprite) {
    return sprite ? Px(sprite, sprite->pivotPixels().y) : 0.f;
}
// Taken as the remainder of the width, so the left and right extents add up to GetWidth.
float SpriteHelper::GetRightExtent(const engine::Sprite* sprite) { return GetWidth(sprite) - GetLeftExtent(sprite); }
float SpriteHelper::GetTopExtent(const engine::Sprite* sprite) { return GetHeight(sprite) - GetBottomExtent(sprite); }

// Top comes second and bottom last here, unlike the border vector, where bottom is second.
engine::Vector4 SpriteHelper::GetExtends(const engine::Sprite* sprite) {
    return {GetLeftExtent(sprite), GetTopExtent(sprite), GetRightExtent(sprite), GetBottomExtent(sprite)};
}

// With a 1 by 0.5 sprite whose pivot is at its centre, position (2, 1) gives left 1.5 and bottom
// 0.75.
engine::Rect SpriteHelper::GetAABB(const engine::Sprite* sprite, const engine::Vector2& position) {
    float left = position.x - GetLeftExtent(sprite);
    float bottom = position.y - GetBottomExtent(sprite);
    return {left, bottom, GetWidth(sprite), GetHeight(sprite)};
}

engine::Vector4 SpriteHelper::GetUVs(const engine::Sprite* sprite) {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return engine::Vector4(0.f);
    // Each sprite is its own texture, so its rectangle is the whole image.
    const float texW = static_cast<float>(sprite->width()), texH = static_cast<float>(sprite->height());
    // With the offset at zero and the size equal to the texture, the result is (0, 1, 1, 0).
    const float x = 0.f, y = 0.f, w = texW, h = texH;
    return {x / texW, (y + h) / texH, (x + w) / texW, y / texH};
}

std::array<engine::Vector2, 4> SpriteHelper::GetUVsQuad(const engine::Sprite* sprite) {
    engine::Vector4 uv = GetUVs(sprite);  // left, top, right, bottom
    return {engine::Vector2(uv.x, uv.w), engine::Vector2(uv.x, uv.y), engine::Vector2(uv.z, uv.w),
            engine::Vector2(uv.z, uv.y)};
}

SpriteHelper::SlicedUVs SpriteHelper::GetUVsSliced(const engine::Sprite* sprite) {
    // The corners come from GetUVsQuad, which is already zero for a null or empty sprite, so the
    // early return below leaves the whole result zero.
    SlicedUVs out{GetUVsQuad(sprite), engine::Vector4(0.f)};
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return out;
    const float texW = static_cast<float>(sprite->width()), texH = static_cast<float>(sprite->height());
    // Right and top are measured back from 1: on an image 100 pixels wide, side borders of 10 give
    // 0.1 and 0.9.
    out.margins = {sprite->border.x / texW, sprite->border.y / texH, 1.f - sprite->border.z / texW,
                   1.f - sprite->border.w / texH};
    return out;
}
