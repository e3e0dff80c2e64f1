/*
 * Checks the note that appears when a pointer rests on something in a running shop scene: how long
 * the rest must last, what ends it, what the note says and where its panel may lie. Input is
 * scripted and frames are run by hand, so timing is counted in frames. The text is reached in two
 * ways: through the service's own watching, read back with IsShowing and ShownText, and through
 * the static Describe, which answers for a screen point at once. The layout test goes round both
 * and places the panel itself with ShowAt.
 */
#include <gtest/gtest.h>

#include "economy/ShopFixture.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "heroes/Configs.h"
#include "presentation/InterfaceScale.h"
#include "ui/BattleMetersPanel.h"
#include "ui/TooltipService.h"
#include "ui/UIInterface.h"

using ct::test::ShopFixture;

// A fatal failure in SetUp makes gtest skip the test body, so tests may use tips without checking
// it again.
class TooltipServiceTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
        tips = engine::FindObjectOfType<TooltipService>();
        ASSERT_NE(tips, nullptr);
    }
    // Measures the button's target graphic, not its object. An unknown name gives (-1, -1), just
    // off the screen, so a missing button shows up as a missing note instead of a crash.
    static engine::Vector2 CentreOf(const std::string& button) {
        engine::Button* b = engine::EventSystem::FindButton(button);
        return b ? b->targetGraphic()->ScreenRect().center() : engine::Vector2{-1.f, -1.f};
    }
    TooltipService* tips = nullptr;
};

TEST_F(TooltipServiceTest, ShowsAfterARestAndSaysWhatTheThingIs) {
    const HeroConfig* wolf = content->Heroes()->GetDataByID(HeroType::Wolf);
    OfferOnly(HeroType::Wolf);
    engine::ScriptInput::Hover(CentreOf("shop.buy.1"));
    // The first 10 frames must be too short a rest and 50 in total long enough, which brackets the
    // delay without fixing its exact length.
    engine::World::RunFrames(10);
    EXPECT_FALSE(tips->IsShowing()) << "not at once";
    engine::World::RunFrames(40);
    ASSERT_TRUE(tips->IsShowing());
    EXPECT_NE(tips->ShownText().find(wolf->HeroName()), std::string::npos) << tips->ShownText();
    EXPECT_NE(tips->ShownText().find(Configs::GetSpecisesInfo(wolf->Species())), std::string::npos);
    engine::ScriptInput::Hover(CentreOf("shop.reroll"));
    engine::World::RunFrames(2);
    EXPECT_FALSE(tips->IsShowing()) << "moving on hides it";
    engine::World::RunFrames(40);
    EXPECT_NE(tips->ShownText().find("[D]"), std::string::npos) << "the key is shown: " << tips->ShownText();

    // A hero on the bench, found through the camera like a touch.
    Hero* bought = Buy(HeroType::Wolf);
    ASSERT_NE(bought, nullptr);
    // A panel on top wins over a hero beneath it, so the shop is closed before the bench is asked
    // about.
    CloseShop();
    std::string text = TooltipService::Describe(engine::Camera::main()->WorldToScreenPoint(bench->GetSlot(1)->transform()->position()));
    EXPECT_NE(text.find("Sells for"), std::string::npos) << text;
}

// A finger brings up a note while it holds the thing; a tap leaves none behind where it landed.
TEST_F(TooltipServiceTest, AFingerThatHoldsShowsTheNoteAndATapLeavesNone) {
    const engine::Vector2 at = CentreOf("shop.reroll");
    engine::ScriptInput::Press(at);
    engine::World::RunFrames(40);
    ASSERT_TRUE(tips->IsShowing()) << "held";
    engine::ScriptInput::Release(at);
    engine::World::RunFrames(2);
    EXPECT_FALSE(tips->IsShowing()) << "lifted";
    // The empty string is the result expected of a console command that worked.
    ASSERT_EQ(Run("click shop.lock"), "");
    // Longer than the 40 frames that raised the note under a held finger, so a rest wrongly
    // started by the tap would have time to show.
    engine::World::RunFrames(60);
    EXPECT_FALSE(tips->IsShowing()) << "after a tap: " << tips->ShownText();
}

// Wherever the finger rests, at every interface scale, the panel stays whole on the screen, and
// above every canvas; a larger scale draws it larger.
TEST_F(TooltipServiceTest, StaysInsideTheScreenAtEverySizeAndScale) {
    // One unbroken word of 400 letters: there are no spaces at which the text could wrap.
    const std::string longest(400, 'x');
    for (int scale : InterfaceScale::kChoices) {
    for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {960, 720}, {2400, 1080}}) {
        engine::Screen::SetResolution(w, h);
        InterfaceScale::Override(scale);
        engine::World::RunFrame();
        tips->ShowAt({0.f, 0.f}, "x");
        // The smaller of the two ratios to 1280x720 sets the size: 960x720 gives min(0.75, 1) =
        // 0.75 and 2400x1080 gives min(1.875, 1.5) = 1.5, then the percentage multiplies it.
        EXPECT_NEAR(tips->PanelScreenRect().width, TooltipService::kWidth * std::min(w / 1280.f, h / 720.f) * scale / 100.f, 0.5f)
            << w << "x" << h << " at " << scale << " %";
        // 25 points per size, with the exact edges and corners among them, where a panel placed
        // beside the pointer would stick out. The half pixel allowed below absorbs rounding.
        for (float fx : {0.f, 0.02f, 0.5f, 0.98f, 1.f})
            for (float fy : {0.f, 0.02f, 0.5f, 0.98f, 1.f}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(scale) + " %, point " +
                             std::to_string(fx) + "," + std::to_string(fy));
                tips->ShowAt({fx * static_cast<float>(w), fy * static_cast<float>(h)}, longest);
                engine::Rect r = tips->PanelScreenRect();
                EXPECT_GE(r.x, -0.5f);
                EXPECT_GE(r.y, -0.5f);
                EXPECT_LE(r.x + r.width, static_cast<float>(w) + 0.5f);
                EXPECT_LE(r.y + r.height, static_cast<float>(h) + 0.5f);
            }
    }
    }
    auto canvases = engine::Canvas::RootCanvases();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->GetComponentInChildren<TooltipService>(), tips);
}

// A board hero under an open panel is out of reach: the panel on top wins, whether it was open
// before the rest began or opened while the hero's note was showing.
TEST_F(TooltipServiceTest, AHeroCoveredByAPanelOpensNoTooltip) {
    Hero* wolf = Buy(HeroType::Wolf);
    ASSERT_NE(wolf, nullptr);
    CloseShop();
    ASSERT_EQ(Run("drag slot:1 cell:2,3"), "");
    // Lets the drop settle before the hero's position is turned into the screen point that the
    // rest of the test reuses.
    engine::World::RunFrames(20);
    ASSERT_TRUE(wolf->IsOnBoard());
    auto* meters = UIInterface::Get<BattleMetersPanel>();
    ASSERT_NE(meters, nullptr);
    const engine::Vector2 at = engine::Camera::main()->WorldToScreenPoint(wolf->transform()->position());
    // Without this baseline, the empty answer under the panel would prove nothing.
    ASSERT_NE(TooltipService::Describe(at), "") << "uncovered, the hero has its note";

    meters->Show();
    engine::World::RunFrame();
    ASSERT_FALSE(engine::EventSystem::RaycastAll(at).empty()) << "the panel lies over the hero";
    EXPECT_EQ(TooltipService::Describe(at), "");
    engine::ScriptInput::Hover(at);
    engine::World::RunFrames(60);
    EXPECT_FALSE(tips->IsShowing()) << tips->ShownText();

    meters->Hide();
    // Going 30 pixels away for a frame and coming back starts a fresh rest, this time with the
    // hero uncovered.
    engine::ScriptInput::Hover(at + engine::Vector2{30.f, 0.f});
    engine::World::RunFrame();
    engine::ScriptInput::Hover(at);
    engine::World::RunFrames(60);
    ASSERT_TRUE(tips->IsShowing());
    // The pointer stays still here, so the note can only go if the service keeps checking what
    // lies under it while showing.
    meters->Show();
    engine::World::RunFrames(2);
    EXPECT_FALSE(tips->IsShowing()) << "the note goes once the panel covers its hero";
}
