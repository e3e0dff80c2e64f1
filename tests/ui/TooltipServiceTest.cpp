/*
 * Checks when the tooltip appears, what it says and where its panel lands. The first test moves a
 * scripted pointer over shop buttons and lets frames pass, then asks Describe directly about a
 * hero on the bench. The second places a long text by hand at nine points on each of four screen
 * sizes.
 */
#include <gtest/gtest.h>

#include "economy/ShopFixture.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "heroes/Configs.h"
#include "ui/TooltipService.h"

using ct::test::ShopFixture;

class TooltipServiceTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
        tips = engine::FindObjectOfType<TooltipService>();
        ASSERT_NE(tips, nullptr);
    }
    // Gives (-1, -1), a point off the screen, when no such button is found, so a missing button
    // shows up as a failed expectation and not as a null access.
    static engine::Vector2 CentreOf(const std::string& button) {
        engine::Button* b = engine::EventSystem::FindButton(button);
        return b ? b->targetGraphic()->ScreenRect().center() : engine::Vector2{-1.f, -1.f};
    }
    TooltipService* tips = nullptr;
};

TEST_F(TooltipServiceTest, ShowsAfterARestAndSaysWhatTheThingIs) {
    const HeroConfig* wolf = content->Heroes()->GetDataByID(HeroType::Wolf);
    // The offer has to be fixed first, because the text under shop.buy.1 is compared with the
    // wolf's name and species.
    OfferOnly(HeroType::Wolf);
    engine::ScriptInput::Move(CentreOf("shop.buy.1"));
    engine::World::RunFrames(10);
    EXPECT_FALSE(tips->IsShowing()) << "not at once";
    // Together with the 10 frames above this makes 50, so the delay before showing must lie
    // between 10 and 50 frames.
    engine::World::RunFrames(40);
    ASSERT_TRUE(tips->IsShowing());
    EXPECT_NE(tips->ShownText().find(wolf->HeroName()), std::string::npos) << tips->ShownText();
    EXPECT_NE(tips->ShownText().find(Configs::GetSpecisesInfo(wolf->Species())), std::string::npos);
    engine::ScriptInput::Move(CentreOf("shop.reroll"));
    engine::World::RunFrames(2);
    EXPECT_FALSE(tips->IsShowing()) << "moving on hides it";
    engine::World::RunFrames(40);
    EXPECT_NE(tips->ShownText().find("[D]"), std::string::npos) << "the key is shown: " << tips->ShownText();

    // A hero on the bench, found through the camera like a touch.
    Hero* bought = Buy(HeroType::Wolf);
    ASSERT_NE(bought, nullptr);
    CloseShop();
    // Describe takes a screen point, so the slot's world position goes through the main camera
    // first. No pointer rest is needed for this direct call.
    std::string text = TooltipService::Describe(engine::Camera::main()->WorldToScreenPoint(bench->GetSlot(1)->transform()->position()));
    EXPECT_NE(text.find("Sells for"), std::string::npos) << text;
}

// Wherever the finger rests, the panel stays whole on the screen, and above every canvas.
TEST_F(TooltipServiceTest, StaysInsideTheScreenAtEverySize) {
    // One unbroken run of 400 characters, with no space to wrap at.
    const std::string longest(400, 'x');
    for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {960, 720}, {2400, 1080}}) {
        engine::Screen::SetResolution(w, h);
        engine::World::RunFrame();
        for (float fx : {0.f, 0.5f, 1.f})
            for (float fy : {0.f, 0.5f, 1.f}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(fx) + "," + std::to_string(fy));
                // The factors 0, 0.5 and 1 give corners, edge middles and the centre. At 1280x720
                // the last point is (1280, 720), where the panel has to lie entirely to one side
                // of the pointer.
                tips->ShowAt({fx * static_cast<float>(w), fy * static_cast<float>(h)}, longest);
                engine::Rect r = tips->PanelScreenRect();
                // Half a pixel of slack on each side absorbs rounding.
                EXPECT_GE(r.x, -0.5f);
                EXPECT_GE(r.y, -0.5f);
                EXPECT_LE(r.x + r.width, static_cast<float>(w) + 0.5f);
                EXPECT_LE(r.y + r.height, static_cast<float>(h) + 0.5f);
            }
    }
    // The last root canvas is taken as the topmost one, so the service has to be found inside it.
    auto canvases = engine::Canvas::RootCanvases();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->GetComponentInChildren<TooltipService>(), tips);
}
