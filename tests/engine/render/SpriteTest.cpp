#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

using namespace engine;

namespace {

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

TEST(SpriteTest, BuiltinsKnowWhichPartsArePlainColour) {
    SpriteAtlas::AddBuiltins();
    struct Case {
        const char* name;
        bool solid;
        unsigned slices;  // bit row * 3 + column, row 0 at the bottom
    };
    const Case cases[] = {
        {"pixel", true, 0b000010000},  // no margins: the centre is the whole image
        {"rounded", false, 0b010111010},  // centre and straight edges; corners are curved
        {"ring", false, 0},
        {"star", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpritePtr s = SpriteAtlas::Get(c.name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->solid(), c.solid);
        EXPECT_EQ(s->solidSlices(), c.slices);
    }
}

TEST(SpriteTest, OutlinesFollowTheirShapeCounterClockwise) {
    SpriteAtlas::AddBuiltins();
    SpritePtr cell = SpriteAtlas::Get("cell");
    ASSERT_FALSE(cell->outline.empty());
    EXPECT_GT(SignedArea(cell->outline), 0.f);
    // The tile fills 60 of 64 pixels with rounded corners: a little under (60/64)^2.
    EXPECT_LT(SignedArea(cell->outline), (60.f / 64.f) * (60.f / 64.f));
    EXPECT_GT(SignedArea(cell->outline), 0.85f);
    for (const Vector2& p : cell->outline) {
        EXPECT_GE(p.x, 2.f / 64.f - 1e-4f);
        EXPECT_LE(p.x, 62.f / 64.f + 1e-4f);
    }
}

TEST(SpriteTest, PaintingBlendsAndAtlasReportsMissingNamesOnce) {
    ImageBuffer img(16, 16);
    img.FillRect(0, 0, 16, 16, Color::FromBytes(0, 0, 255));
    img.FillCircle(8, 8, 4, Color(1, 0, 0, 0.5f));
    Color centre = img.GetPixel(8, 8);
    EXPECT_NEAR(centre.r, 0.5f, 0.01f);
    EXPECT_NEAR(centre.b, 0.5f, 0.01f);
    EXPECT_EQ(centre.a, 1.f);
    EXPECT_EQ(img.GetPixel(0, 0), Color::FromBytes(0, 0, 255));
    EXPECT_EQ(img.GetPixel(-1, 40), Color::Clear());

    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Get("no-such-icon"), nullptr);
    EXPECT_EQ(SpriteAtlas::Get("no-such-icon"), nullptr);
    EXPECT_EQ(log.Count("no-such-icon"), 1u);
}

}  // namespace

namespace {

// A sprite nobody draws is never painted: its size serves the layout, its pixels come on first
// use, once; a painter that breaks its promised size gets a blank picture of that size.
TEST(SpriteTest, DeferredSpritesPaintOnFirstUseOnly) {
    int painted = 0;
    SpritePtr s = MakeDeferredSprite("deferred", 8, 4, [&painted] {
        ++painted;
        return ImageBuffer(8, 4, Color::White());
    });
    EXPECT_EQ(s->width(), 8);
    EXPECT_EQ(s->height(), 4);
    EXPECT_FALSE(s->painted());
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(s->solid()) << "asking what it looks like paints it";
    EXPECT_EQ(s->image().GetPixel(7, 3), Color::White());
    EXPECT_TRUE(s->painted());
    EXPECT_EQ(painted, 1);

    SpritePtr wrong = MakeDeferredSprite("wrong", 8, 4, [] { return ImageBuffer(3, 3, Color::White()); });
    EXPECT_EQ(wrong->image().width(), 8);
    EXPECT_EQ(wrong->image().height(), 4);
    EXPECT_EQ(wrong->image().GetPixel(0, 0).a, 0.f);
    EXPECT_FALSE(wrong->solid());

    SpriteAtlas::Clear();
    SpriteAtlas::AddBuiltins();
    for (const std::string& name : SpriteAtlas::Names()) EXPECT_FALSE(SpriteAtlas::Get(name)->painted()) << name;
}

}  // namespace
