#include "scenes/BoardTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Sprite.h"

namespace {

// The glass cells over painted ground must keep the grid readable on pale ground as well as dark:
// laid over white and over black, some of the cell's edge must differ clearly from the ground.
TEST(BoardTemplatesTest, GlassCellsShowTheirEdgeOnPaleAndDarkGround) {
    for (bool alternate : {false, true}) {
        engine::SpritePtr cell = BoardTemplates::CellLook(alternate, true);
        ASSERT_NE(cell, nullptr);
        const engine::ImageBuffer& img = cell->image();
        ASSERT_GT(img.width(), 0);
        for (float ground : {1.f, 0.f}) {
            SCOPED_TRACE(std::string(alternate ? "second look" : "first look") + (ground > 0.5f ? " on white" : " on black"));
            float contrast = 0.f;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const engine::Color c = img.GetPixel(x, y);
                    const float shown = c.r * c.a + ground * (1.f - c.a);
                    contrast = std::max(contrast, std::abs(shown - ground));
                }
            EXPECT_GT(contrast, 0.3f);
        }
    }
}

}  // namespace
