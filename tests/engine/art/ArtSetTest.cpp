/*
 * Checks how an installed art set is located and how its pictures are decoded, recoloured, trimmed
 * and swapped in for painted sprites. Each test writes the files it needs into its own TempDir.
 * The picture tests point ArtLibrary at that directory and then ask for pictures by relative path.
 * The library root and the ArtOverride resolver are static state shared between tests, so the
 * picture tests end with a Reset, and the resolver is set back to null.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art/ArtImage.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtOverride.h"
#include "engine/art/ArtSet.h"
#include "engine/art/ImageFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::ArtSet;

namespace {
// The packaged set's layout, with or without its music.
fs::path MakeSet(const fs::path& at, bool music) {
    // The image folder alone makes a set that Locate accepts; without music it is still found, but
    // the gap is reported.
    fs::create_directories(at / "data/core/images/units");
    if (music) {
        fs::create_directories(at / "data/core/music");
        // The stream is a temporary and closes at the end of the statement, so the file is on disk
        // before the search. Its single byte is not real Ogg data, which is enough because nothing
        // here plays it.
        std::ofstream(at / "data/core/music/theme.ogg") << "x";
    }
    return at;
}
}  // namespace

TEST(ArtSet, SearchFindsTheFirstInstalledSetOnThePath) {
    ct::test::TempDir dir;
    fs::path set = MakeSet(dir / "b", true);
    // Directory a is never created and has to be skipped. Both b and c are complete, so only their
    // order in the list decides for b.
    ArtSet::Found f = ArtSet::Locate(ArtSet::kSearch, {dir / "a", set, MakeSet(dir / "c", true)});
    EXPECT_EQ(f.root, set);
    EXPECT_TRUE(f.hasMusic);
    EXPECT_TRUE(f.missing.empty()) << f.missing;
}

TEST(ArtSet, WhatIsMissingIsSaidWithHowToInstallIt) {
    ct::test::TempDir dir;
    struct Case {
        const char* name;
        std::string setting;
        std::vector<fs::path> path;
        bool found;
        const char* says;
    } cases[] = {
        {"nothing on the path", ArtSet::kSearch, {dir / "none"}, false, "apt-get install wesnoth-1.16-data wesnoth-1.16-music"},
        {"art.dir pointing nowhere", (dir / "nowhere").string(), {}, false, "art.dir"},
        {"art.dir empty", "", {}, false, "switched off"},
        {"music package missing", MakeSet(dir / "nomusic", false).string(), {}, true, "apt-get install wesnoth-1.16-music"},
    };
    // Each case leaves something to report, even the last one, where a root is found. The text has
    // to name the remedy or the setting and stay on a single line.
    for (const Case& c : cases) {
        ArtSet::Found f = ArtSet::Locate(c.setting, c.path);
        EXPECT_EQ(!f.root.empty(), c.found) << c.name;
        EXPECT_NE(f.missing.find(c.says), std::string::npos) << c.name << ": " << f.missing;
        EXPECT_EQ(f.missing.find('\n'), std::string::npos) << c.name;
    }
}

TEST(ArtLibrary, APictureIsDecodedOnFirstDrawOnlyAndSharedAfter) {
    ct::test::TempDir dir;
    fs::create_directories(dir / "img");
    engine::ImageBuffer img(4, 2, engine::Color::FromBytes(236, 0, 140));
    ASSERT_TRUE(engine::ImageFile::SavePng(img, dir / "img/a.png"));
    engine::ArtLibrary::SetRoot(dir.path());
    engine::ArtImage::Look blue{50.f, {0.5f, 0.5f}, engine::Color::FromBytes(0, 0, 255)};
    engine::ArtImagePtr a = engine::ArtLibrary::Image("img/a.png", blue);
    // Pointer equality: the same path and look give the same shared picture, not an equal copy.
    EXPECT_EQ(a, engine::ArtLibrary::Image("img/a.png", blue));
    EXPECT_NE(a, engine::ArtLibrary::Image("img/a.png"));  // another team colour is another picture
    // Asking for a picture only hands out a handle; the file is read at the first Get.
    EXPECT_EQ(engine::ArtLibrary::DecodedCount(), 0u);
    const engine::SpritePtr& s = a->Get();
    ASSERT_TRUE(s);
    EXPECT_EQ(s, a->Get());
    EXPECT_EQ(engine::ArtLibrary::DecodedCount(), 1u);
    EXPECT_EQ(s->width(), 4);
    // 50 pixels per unit make the 4 pixels 0.08 units wide.
    EXPECT_FLOAT_EQ(s->size().x, 4.f / 50.f);
    // The file was saved with blue 140 of 255, about 0.55, so a full 1 shows that the team colour
    // was applied.
    EXPECT_EQ(s->image().GetPixel(1, 1).b, 1.f);  // recoloured at decoding
    // A file that is not there stays empty (and is not tried again).
    EXPECT_FALSE(engine::ArtLibrary::Image("img/missing.png")->Get());
    engine::ArtLibrary::Reset();
}

TEST(ArtOverride, TheArtStandsInCroppedToThePaintedPicturesShape) {
    ct::test::TempDir dir;
    ASSERT_TRUE(engine::ImageFile::SavePng(engine::ImageBuffer(40, 20), dir / "wide.png"));
    engine::ArtLibrary::SetRoot(dir.path());
    engine::SpritePtr painted = engine::MakeSprite("map_card", engine::ImageBuffer(10, 10));
    engine::SpritePtr other = engine::MakeSprite("other", engine::ImageBuffer(10, 10));
    // The resolver picks by sprite name; a null picture means the painted sprite is drawn as it
    // is.
    engine::ArtOverride::SetResolver([](const std::string& name) {
        return name == "map_card" ? engine::ArtLibrary::Image("wide.png") : nullptr;
    });
    engine::Vector4 uv;
    const engine::Sprite* drawn = engine::ArtOverride::Replace(painted.get(), uv);
    ASSERT_NE(drawn, painted.get());
    EXPECT_EQ(drawn->width(), 40);
    // A square shape takes 20 of the 40 columns, 10 to 30, so x and z are 10/40 and 30/40 while
    // the height is used in full.
    EXPECT_FLOAT_EQ(uv.x, 0.25f);  // the square middle of the 2:1 picture
    EXPECT_FLOAT_EQ(uv.z, 0.75f);
    EXPECT_FLOAT_EQ(uv.y, 0.f);
    EXPECT_EQ(engine::ArtOverride::Replace(other.get(), uv), other.get());

    // A focus moves the window towards it, as far as the picture reaches.
    engine::SpritePtr wideCard = engine::MakeSprite("wide_card", engine::ImageBuffer(20, 10));
    ASSERT_TRUE(engine::ImageFile::SavePng(engine::ImageBuffer(10, 20), dir / "tall.png"));
    // A 2:1 window on the 10 by 20 picture is 5 rows high, a quarter of it. Its top is the focus
    // minus 0.125, held between 0 and 0.75: 0.65 gives 0.525, while 0.95 would give 0.825 and
    // stops at 0.75.
    struct Case {
        float focusY, top;
    } cases[] = {{0.5f, 0.375f}, {0.65f, 0.525f}, {0.95f, 0.75f}, {0.f, 0.f}};
    for (const Case& c : cases) {
        engine::ArtImage::Look look;
        look.focus = {0.5f, c.focusY};
        // The look is captured by value because the resolver stays installed after this pass of
        // the loop has ended.
        engine::ArtOverride::SetResolver([look](const std::string&) { return engine::ArtLibrary::Image("tall.png", look); });
        ASSERT_NE(engine::ArtOverride::Replace(wideCard.get(), uv), wideCard.get());
        EXPECT_FLOAT_EQ(uv.y, c.top) << c.focusY;
        EXPECT_FLOAT_EQ(uv.w, c.top + 0.25f) << c.focusY;
        EXPECT_FLOAT_EQ(uv.x, 0.f);
        EXPECT_FLOAT_EQ(uv.z, 1.f);
    }
    engine::ArtOverride::SetResolver(nullptr);
    EXPECT_EQ(engine::ArtOverride::Replace(painted.get(), uv), painted.get());
    engine::ArtLibrary::Reset();
}

TEST(ArtLibrary, TrimmedPicturesKeepOnlyTheirVisiblePartButKnowTheirCanvas) {
    ct::test::TempDir dir;
    engine::ImageBuffer img(10, 8);
    img.FillRect(2, 3, 4, 2, engine::Color::White());  // visible pixels in x 2..5, y 3..4
    ASSERT_TRUE(engine::ImageFile::SavePng(img, dir / "frame.png"));
    engine::ArtLibrary::SetRoot(dir.path());
    // The last field of the look asks for trimming.
    engine::ArtImagePtr trimmed = engine::ArtLibrary::Image("frame.png", {100.f, {0.5f, 0.5f}, engine::Color::Clear(), true});
    engine::ArtImagePtr whole = engine::ArtLibrary::Image("frame.png");
    ASSERT_TRUE(trimmed->Get());
    EXPECT_EQ(trimmed->Get()->width(), 4);
    EXPECT_EQ(trimmed->Get()->height(), 2);
    EXPECT_EQ(trimmed->canvas(), engine::Vector2(10.f, 8.f));
    // The trim holds the low corner and the corner just past the last visible pixel: 2 + 4 = 6 and
    // 3 + 2 = 5.
    EXPECT_EQ(trimmed->trim(), engine::Vector4(2.f, 3.f, 6.f, 5.f));
    ASSERT_TRUE(whole->Get());
    EXPECT_EQ(whole->Get()->width(), 10);
    EXPECT_EQ(whole->trim(), engine::Vector4(0.f, 0.f, 10.f, 8.f));
    engine::ArtLibrary::Reset();
}
