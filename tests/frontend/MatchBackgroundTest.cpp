/*
 * Checks that a match draws the selected map's picture, or a default one when no map is selected,
 * behind everything else and over the whole screen. Each case makes its selection, starts a match
 * and then resizes the screen several times, running a frame after each change. The covered area
 * is measured from the vertices in the draw list, so the test sees what is really drawn and not
 * what the renderer reports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/BackdropRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "frontend/FrontendArt.h"
#include "frontend/MapSelectionConfig.h"
#include "match/MatchFixture.h"

using namespace ct::test;

namespace {

// The map counts only when selected is true; the NoMap case has to fill the field but never uses
// it.
struct BackgroundCase {
    const char* name;
    bool selected;
    IdMapSelection map;
};

class MatchBackgroundTest : public MatchFixture, public ::testing::WithParamInterface<BackgroundCase> {
protected:
    void TearDown() override {
        // The test changes the global resolution, which would otherwise carry over into later
        // tests.
        engine::Screen::Reset();
        MatchFixture::TearDown();
    }
    /// The screen rectangle the background covers in the frame's draw list; it must draw first.
    engine::Rect Drawn() {
        engine::SceneRenderer::Build(list, engine::Camera::main());
        EXPECT_FALSE(list.commands().empty());
        // EXPECT does not leave the method, and ASSERT cannot be used in one that returns a value,
        // so this return keeps front() from being called on an empty list.
        if (list.commands().empty()) return {};
        const engine::DrawList::Command& first = list.commands().front();
        EXPECT_EQ(first.sprite, renderer->sprite().get()) << "the background is not drawn first";
        // The bounds start inside out, so the first vertex replaces both of them.
        engine::Vector2 lo(1e9f), hi(-1e9f);
        // Only the index range of the first command is walked, since the vertex array is shared by
        // the whole list.
        for (uint32_t i = first.firstIndex; i < first.firstIndex + first.indexCount; ++i) {
            const engine::Vector2& p = list.vertices()[static_cast<size_t>(list.indices()[i])].position;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return engine::Rect::MinMax(lo, hi);
    }
    engine::BackdropRenderer* renderer = nullptr;
    engine::DrawList list;
};

TEST_P(MatchBackgroundTest, SelectedMapsPictureCoversTheViewAtEveryAspect) {
    const MapDataSelection* map = nullptr;
    if (GetParam().selected) {
        const int index = content->Maps()->FindIndex(GetParam().map);
        // A missing map gives -1, which the cast to size_t below would turn into a huge index.
        ASSERT_GE(index, 0);
        map = &content->Maps()->Data()[static_cast<size_t>(index)];
        // The selection has to be in place before StartMatch, which sets up the scene that shows
        // it.
        GameManager::levelSelected.chapter = *map;
    }
    StartMatch(Waves(3));
    renderer = engine::FindObjectOfType<engine::BackdropRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->sprite());
    const std::string expected = map ? map->BackgroundIngame() : FrontendArt::kMatchBackdrop;
    EXPECT_EQ(renderer->sprite()->name, expected);
    EXPECT_EQ(renderer->sprite(), engine::SpriteAtlas::Get(expected));

    const float pictureAspect = renderer->sprite()->size().x / renderer->sprite()->size().y;
    struct Size {
        int w, h;
    };
    // The reference frame, a tablet, an ultra-wide window and a phone held upright; the window
    // is resized while the match runs.
    for (Size s : {Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}, Size{720, 1280}}) {
        engine::Screen::SetResolution(s.w, s.h);
        engine::World::RunFrame();
        engine::Rect r = Drawn();
        // To cover the screen, the picture is scaled by the larger of the two side ratios. A 16:9
        // picture on 1024 x 768 would be 768 high and about 1365 wide, hanging over on the left
        // and right. The half pixel allows for rounding.
        EXPECT_LE(r.xMin(), 0.5f) << s.w << "x" << s.h;
        EXPECT_LE(r.yMin(), 0.5f) << s.w << "x" << s.h;
        EXPECT_GE(r.xMax(), static_cast<float>(s.w) - 0.5f) << s.w << "x" << s.h;
        EXPECT_GE(r.yMax(), static_cast<float>(s.h) - 0.5f) << s.w << "x" << s.h;
        EXPECT_NEAR(r.width / r.height, pictureAspect, 0.01f) << s.w << "x" << s.h;  // not stretched
        // Covering, and no more than needed: one side fits the screen exactly.
        EXPECT_TRUE(std::abs(r.width - static_cast<float>(s.w)) < 1.f || std::abs(r.height - static_cast<float>(s.h)) < 1.f)
            << s.w << "x" << s.h;
    }
}

// The case name becomes the last part of the test's name, so it must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Maps, MatchBackgroundTest,
                         ::testing::Values(BackgroundCase{"NoMap", false, IdMapSelection::Zelphy},
                                           BackgroundCase{"Zelphy", true, IdMapSelection::Zelphy},
                                           BackgroundCase{"Crystal", true, IdMapSelection::Crystal},
                                           BackgroundCase{"RangeOfFire", true, IdMapSelection::RangeOfFire}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
