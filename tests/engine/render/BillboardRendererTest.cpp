/*
 * Checks how tall a billboard is drawn for a small and an outsized picture, with and without a set
 * height and a limit. The fixture writes two white PNGs to a temporary directory and points the
 * art library at it, so each card finds its picture by file name. A picture has to be decoded
 * before its own height is known.
 */
#include "engine/render/BillboardRenderer.h"

#include <gtest/gtest.h>

#include "engine/art/ArtLibrary.h"
#include "engine/art/ImageFile.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

class BillboardRendererTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        ct::test::EngineFixture::SetUp();
        engine::ImageFile::SavePng(engine::ImageBuffer(72, 72, engine::Color::White()), dir / "soldier.png");
        engine::ImageFile::SavePng(engine::ImageBuffer(160, 200, engine::Color::White()), dir / "dragon.png");
        engine::ArtLibrary::SetRoot(dir.path());
    }
    void TearDown() override {
        engine::ArtLibrary::SetRoot("");
        ct::test::EngineFixture::TearDown();
    }
    engine::BillboardRenderer* Card(const char* file) {
        auto* card = engine::GameObject::Create(file)->AddComponent<engine::BillboardRenderer>();
        // At 36 pixels per unit the 72-pixel soldier stands 2 units tall and the 200-pixel dragon
        // about 5.56.
        card->SetImage(engine::ArtLibrary::Image(file, {36.f, {0.5f, 0.5f}, engine::Color::Clear()}));
        return card;
    }
    ct::test::TempDir dir;
};

// A picture stands at its own height (pixels over pixels per unit) unless a height is set; a
// limit holds outsized pictures to it and leaves smaller ones as they are.
TEST_F(BillboardRendererTest, DrawnHeightKeepsOutsizedPicturesWithinTheLimit) {
    struct Case {
        const char* file;
        float height, limit, drawn;
    };
    EXPECT_EQ(Card("dragon.png")->DrawnHeight(), 0.f) << "not known before the picture is decoded";
    // Zero means not set, for height and limit alike. The limit of 96 / 36, about 2.67, cuts the
    // dragon down but leaves the soldier at 2, and a set height of 1.5 is under it and stands.
    for (const Case& c : {Case{"soldier.png", 0.f, 0.f, 2.f}, Case{"dragon.png", 0.f, 0.f, 200.f / 36.f},
                          Case{"soldier.png", 0.f, 96.f / 36.f, 2.f}, Case{"dragon.png", 0.f, 96.f / 36.f, 96.f / 36.f},
                          Case{"dragon.png", 1.5f, 96.f / 36.f, 1.5f}}) {
        SCOPED_TRACE(std::string(c.file) + " height " + std::to_string(c.height) + " limit " + std::to_string(c.limit));
        engine::BillboardRenderer* card = Card(c.file);
        card->SetHeight(c.height);
        card->SetMaxHeight(c.limit);
        // Fetched first because the height reads 0 until the picture is decoded.
        ASSERT_TRUE(card->image()->Get());
        EXPECT_FLOAT_EQ(card->DrawnHeight(), c.drawn);
    }
}

}  // namespace
