/*
 * Measures one small sprite with hand-computed sizes and checks that pixels, pivot and margins
 * turn into world units, boxes and texture coordinates. The four margins all differ, so a swapped
 * side shows up as a wrong number. The last test covers the empty cases, a null sprite and a
 * sprite without pixels.
 */
#include <gtest/gtest.h>

#include "presentation/SpriteHelper.h"

namespace {

// Tolerance for values that come from float division; results expected to be exact, such as 0 and
// 1, are compared with EXPECT_EQ instead.
constexpr float kEps = 1e-5f;

// 200 x 100 pixels at 100 per unit: 2 x 1 units, pivot a quarter in from the left, margins
// 10 left, 20 bottom, 30 right, 40 top.
engine::SpritePtr Sample() {
    return engine::MakeSprite("sample", engine::ImageBuffer(200, 100), engine::Vector4(10.f, 20.f, 30.f, 40.f), 100.f,
                              {0.25f, 0.5f});
}

TEST(SpriteHelperTest, SizesAndMarginsInWorldUnits) {
    auto s = Sample();
    EXPECT_EQ(SpriteHelper::GetName(s.get()), "sample");
    EXPECT_NEAR(SpriteHelper::GetWidth(s.get()), 2.f, kEps);
    EXPECT_NEAR(SpriteHelper::GetHeight(s.get()), 1.f, kEps);
    EXPECT_NEAR(SpriteHelper::GetBorderLeft(s.get()), 0.1f, kEps);
    EXPECT_NEAR(SpriteHelper::GetBorderBottom(s.get()), 0.2f, kEps);
    EXPECT_NEAR(SpriteHelper::GetBorderRight(s.get()), 0.3f, kEps);
    EXPECT_NEAR(SpriteHelper::GetBorderTop(s.get()), 0.4f, kEps);
    // The inner size is the full size less both margins on that axis: 2 - 0.1 - 0.3 = 1.6 wide and
    // 1 - 0.2 - 0.4 = 0.4 high.
    EXPECT_NEAR(SpriteHelper::GetInnerWidth(s.get()), 1.6f, kEps);
    EXPECT_NEAR(SpriteHelper::GetInnerHeight(s.get()), 0.4f, kEps);
    // The scale is target size over sprite size, 4 / 2 = 2 and 3 / 1 = 3; z stays 1.
    engine::Vector3 scale = SpriteHelper::GetScale(s.get(), 4.f, 3.f);
    EXPECT_NEAR(scale.x, 2.f, kEps);
    EXPECT_NEAR(scale.y, 3.f, kEps);
    EXPECT_EQ(scale.z, 1.f);
}

TEST(SpriteHelperTest, ExtentsAndBoxFollowThePivot) {
    auto s = Sample();
    engine::Vector4 e = SpriteHelper::GetExtends(s.get());  // left, top, right, bottom
    // Extents are distances from the pivot, all positive: 0.25 * 2 = 0.5 to the left and the
    // remaining 1.5 to the right.
    EXPECT_NEAR(e.x, 0.5f, kEps);
    EXPECT_NEAR(e.y, 0.5f, kEps);
    EXPECT_NEAR(e.z, 1.5f, kEps);
    EXPECT_NEAR(e.w, 0.5f, kEps);
    // The position given is where the pivot lies, not the centre of the box: x runs from 10 - 0.5
    // to 10 + 1.5.
    engine::Rect box = SpriteHelper::GetAABB(s.get(), {10.f, 20.f});
    EXPECT_NEAR(box.xMin(), 9.5f, kEps);
    EXPECT_NEAR(box.xMax(), 11.5f, kEps);
    EXPECT_NEAR(box.yMin(), 19.5f, kEps);
    EXPECT_NEAR(box.yMax(), 20.5f, kEps);
}

TEST(SpriteHelperTest, TextureCoordinatesOfTheWholeImage) {
    auto s = Sample();
    // The order is left, top, right, bottom, with v = 1 at the top edge.
    EXPECT_EQ(SpriteHelper::GetUVs(s.get()), engine::Vector4(0.f, 1.f, 1.f, 0.f));
    auto quad = SpriteHelper::GetUVsQuad(s.get());
    EXPECT_EQ(quad[0], engine::Vector2(0.f, 0.f));
    EXPECT_EQ(quad[1], engine::Vector2(0.f, 1.f));
    EXPECT_EQ(quad[2], engine::Vector2(1.f, 0.f));
    EXPECT_EQ(quad[3], engine::Vector2(1.f, 1.f));
    auto sliced = SpriteHelper::GetUVsSliced(s.get());
    // Margins become fractions of the image, measured from the left and bottom edges: 10 / 200 =
    // 0.05, 20 / 100 = 0.2, 1 - 30 / 200 = 0.85 and 1 - 40 / 100 = 0.6.
    EXPECT_NEAR(sliced.margins.x, 0.05f, kEps);
    EXPECT_NEAR(sliced.margins.y, 0.2f, kEps);
    EXPECT_NEAR(sliced.margins.z, 0.85f, kEps);
    EXPECT_NEAR(sliced.margins.w, 0.6f, kEps);
}

TEST(SpriteHelperTest, NoSpriteMeasuresZero) {
    EXPECT_EQ(SpriteHelper::GetName(static_cast<const engine::Sprite*>(nullptr)), "(None)");
    EXPECT_EQ(SpriteHelper::GetWidth(static_cast<const engine::Sprite*>(nullptr)), 0.f);
    EXPECT_EQ(SpriteHelper::GetExtends(nullptr), engine::Vector4(0.f));
    EXPECT_EQ(SpriteHelper::GetUVs(nullptr), engine::Vector4(0.f));
    EXPECT_EQ(SpriteHelper::GetScale(nullptr, 2.f, 2.f), engine::Vector3(1.f));
    // A sprite that exists but has no pixels has no size to divide by, and must give zeros just as
    // null does.
    auto empty = engine::MakeSprite("empty", engine::ImageBuffer());
    EXPECT_EQ(SpriteHelper::GetUVs(empty.get()), engine::Vector4(0.f));
}

}  // namespace
