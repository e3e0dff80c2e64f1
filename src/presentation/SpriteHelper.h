#pragma once
#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

/// Measures sprites. Sizes are world units (pixels over the sprite's pixels per unit); borders
/// are the nine-slice margins. Every operation takes a missing sprite as zero-sized.
class SpriteHelper {
public:
    /// The sprite's name, or "(None)".
    static std::string GetName(const engine::Sprite* sprite);

    static float GetWidth(const engine::Sprite* sprite);
    static float GetHeight(const engine::Sprite* sprite);
    static engine::Vector2 GetSize(const engine::Sprite* sprite);
    /// Bounds minus the left and right (bottom and top) margins.
    static float GetInnerWidth(const engine::Sprite* sprite);
    static float GetInnerHeight(const engine::Sprite* sprite);
    static engine::Vector2 GetInnerSize(const engine::Sprite* sprite);
    /// (targetWidth / width, targetHeight / height, 1); an axis of zero size scales by 1.
    static engine::Vector3 GetScale(const engine::Sprite* sprite, float targetWidth, float targetHeight);

    static float GetBorderLeft(const engine::Sprite* sprite);
    static float GetBorderTop(const engine::Sprite* sprite);
    static float GetBorderRight(const engine::Sprite* sprite);
    static float GetBorderBottom(const engine::Sprite* sprite);

    /// Pivot x and pivot y.
    static float GetLeftExtent(const engine::Sprite* sprite);
    static float GetBottomExtent(const engine::Sprite* sprite);
    /// Width minus pivot x, height minus pivot y.
    static float GetRightExtent(const engine::Sprite* sprite);
    static float GetTopExtent(const engine::Sprite* sprite);
    /// (left, top, right, bottom) extents.
    static engine::Vector4 GetExtends(const engine::Sprite* sprite);
    /// The sprite's box when its pivot stands at `position`.
    static engine::Rect GetAABB(const engine::Sprite* sprite, const engine::Vector2& position);

    /// Texture coordinates of the sprite's rectangle in its image (left, top, right, bottom),
    /// 0 at the left and bottom edges; all 0 without an image.
    static engine::Vector4 GetUVs(const engine::Sprite* sprite);
    /// (left, bottom), (left, top), (right, bottom), (right, top).
    static std::array<engine::Vector2, 4> GetUVsQuad(const engine::Sprite* sprite);
    /// The four corners and the nine-slice margins as fractions of the image
    /// (left, bottom, 1 - right, 1 - top).
    struct SlicedUVs {
        std::array<engine::Vector2, 4> corners;
        engine::Vector4 margins{0.f};
    };
    static SlicedUVs GetUVsSliced(const engine::Sprite* sprite);

    // The same for shared sprites.
    static std::string GetName(const engine::SpritePtr& s) { return GetName(s.get()); }
    static float GetWidth(const engine::SpritePtr& s) { return GetWidth(s.get()); }
    static float GetHeight(const engine::SpritePtr& s) { return GetHeight(s.get()); }
    static float GetRightExtent(const engine::SpritePtr& s) { return GetRightExtent(s.get()); }
    static float GetTopExtent(const engine::SpritePtr& s) { return GetTopExtent(s.get()); }
};
