/*
 * Plays the match screen through console commands and scripted touches and checks what the shop,
 * adverts, buttons, tooltips and camera do in answer. Run returns an empty string when a command
 * worked and the reason when it did not, so tests compare with "" for success and use Refused for
 * a click that must fail. Time passes only as frames are run, 60 to the second, so each wait
 * decides which stage of a motion or countdown is seen. Most tests start at the fixture's usual
 * screen size, while a second fixture sets a 4:3 size before the match starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ShopFixture.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match/EventHandler.h"
#include "heroes/Configs.h"
#include "heroes/MainCrystal.h"
#include "presentation/ButtonZoom.h"
#include "presentation/CameraHelper.h"
#include "presentation/RotateObject.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIImageHover.h"
#include "presentation/UIMoveAround.h"
#include "scenes/AdvertScreen.h"
#include "services/SoundClicked.h"
#include "services/SoundManager.h"
#include "ui/UIAdvertPanel.h"
#include "ui/UIInfoHeroTooltip.h"
#include "ui/UIInterface.h"
#include "ui/UITopHud.h"

namespace {

using ct::test::ShopFixture;
using engine::World;

/// The match screen as a player uses it, through the console's finger and button commands.
class MatchScreenTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The match is started before the top bar is looked up, and the tests rely on that pointer
        // being set.
        Start();
        hud = UIInterface::Get<UITopHud>();
        ASSERT_NE(hud, nullptr);
    }
    // Lists the heroes on offer in slot order, so comparing two lists shows a re-roll as well as a
    // swap between slots.
    std::vector<HeroType> Offers() const {
        std::vector<HeroType> out;
        for (UISlotHero* s : shop->Slots()) out.push_back(s->HeroTypeOffered());
        return out;
    }
    /// The click is refused, and the reason names `why`.
    ::testing::AssertionResult Refused(const std::string& button, const std::string& why) {
        // An empty error means the click went through, which the failure message reports as
        // "clicked". `why` must not be empty, since an empty string is found in any text, even
        // that of a successful click.
        const std::string error = Run("click " + button);
        if (error.find(why) != std::string::npos) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << button << ": " << (error.empty() ? "clicked" : error);
    }
    // Passing true includes inactive objects, so buttons of closed popups are found too. The first
    // match wins, and an unknown name gives null, which callers must not pass on to Centre.
    static engine::Button* FindButton(const std::string& name) {
        for (engine::Scene* s : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : s->GetRootGameObjects())
                for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
                    if (b->consoleName() == name) return b;
        return nullptr;
    }
    static engine::Vector2 Centre(engine::Button* b) { return b->targetGraphic()->ScreenRect().center(); }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that falls just below a
    // whole number does not lose one: 2.9 s gives 174 frames.
    static void Seconds(float s) { World::RunFrames(static_cast<int>(s * 60.f + 0.5f)); }
    UITopHud* hud = nullptr;
};

TEST_F(MatchScreenTest, ShopShutsAtReadyAndOnlySHOPReopensItWhilePreparing) {
    const std::vector<HeroType> offers = Offers();
    EXPECT_EQ(Run("click shop.close"), "");
    // Fifteen frames, a quarter of a second, give the shop time to finish closing before its state
    // is read.
    World::RunFrames(15);
    EXPECT_FALSE(shop->IsShown());
    EXPECT_EQ(Run("click hud.shop"), "");
    World::RunFrames(15);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_EQ(Offers(), offers) << "reopening rolls nothing";

    // The phases are set directly, without playing a round. The two refusals differ: the bar's
    // shop button stays on screen but is not interactable, while the shop's own buttons are hidden
    // along with it.
    for (StatusBattle phase : {StatusBattle::Ready, StatusBattle::Battle, StatusBattle::EndRound, StatusBattle::Waiting}) {
        SCOPED_TRACE(static_cast<int>(phase));
        battle->SetStatusBattle(phase);
        World::RunFrames(15);
        EXPECT_FALSE(shop->IsShown());
        EXPECT_TRUE(Refused("hud.shop", "not interactable"));
        for (const char* offer : {"shop.buy.1", "shop.reroll", "shop.ad", "shop.lock"}) EXPECT_TRUE(Refused(offer, "hidden"));
    }
    EXPECT_EQ(Offers(), offers) << "nothing was re-rolled";
    for (UISlotHero* s : shop->Slots()) EXPECT_FALSE(s->IsSlotEmpty()) << "nothing was bought";
    // Bench slots count from 1, so the first empty slot being 1 means that no hero was placed
    // there.
    EXPECT_EQ(bench->GetEmptySlot(), 1);

    // Preparing opens the shop without a click. Closing and reopening it afterwards shows that the
    // bar's button works again.
    battle->SetStatusBattle(StatusBattle::Prepare);
    World::RunFrames(15);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_EQ(Run("click shop.close"), "");
    World::RunFrames(15);
    EXPECT_EQ(Run("click hud.shop"), "");
    World::RunFrames(15);
    EXPECT_TRUE(shop->IsShown());
}

TEST_F(MatchScreenTest, DebugToggleShowsTheShopTestPanelWhoseButtonsWorkAfterReopening) {
    EXPECT_TRUE(Refused("shop.test.addcoin", "hidden"));
    EXPECT_EQ(Run("click hud.debug"), "");
    const UITopHud::Layout& ui = hud->GetLayout();
    ASSERT_TRUE(ui.panelTestInBuyHero);
    // The top bar and the shop must point to the same panel object, otherwise the toggle would
    // switch a panel other than the one whose buttons are clicked.
    EXPECT_EQ(ui.panelTestInBuyHero.Get(), shop->testPanel.Get());
    EXPECT_TRUE(ui.panelFps->activeSelf());
    EXPECT_FLOAT_EQ(ui.groupCanvasButtonDebug->alpha(), 1.f);
    // The amount is compared with the one held before the click, so the test does not depend on
    // the starting coins.
    const int coins = battle->Coin();
    EXPECT_EQ(Run("click shop.test.addcoin"), "");
    EXPECT_EQ(battle->Coin(), coins + 10);

    // The panel lies in the shop, so closing and reopening must leave it shown and working without
    // another click on the debug button.
    EXPECT_EQ(Run("click shop.close"), "");
    World::RunFrames(15);
    EXPECT_EQ(Run("click hud.shop"), "");
    World::RunFrames(15);
    EXPECT_EQ(Run("click shop.test.rank.4"), "");
    for (UISlotHero* s : shop->Slots()) EXPECT_EQ(s->HeroData()->Rank(), 4);

    EXPECT_EQ(Run("click hud.debug"), "");
    EXPECT_FALSE(ui.panelTestInBuyHero->activeSelf());
    EXPECT_FALSE(ui.panelFps->activeSelf());
    EXPECT_FLOAT_EQ(ui.groupCanvasButtonDebug->alpha(), 0.f);
    EXPECT_TRUE(Refused("shop.test.addcoin", "hidden"));
}

// The open shop's strip lies over the bottom of the screen; the camera frames the match above it.
TEST_F(MatchScreenTest, BenchAndPlayerRowsStayVisibleAndTouchableWithTheShopOpen) {
    // A finger reaches them: bench to the far corner of the player's rows and back, shop open.
    Hero* wolf = Buy(HeroType::Wolf);
    ASSERT_TRUE(shop->IsShown());
    // Each drag starts where the one before ended, so a failed drop also breaks the steps after
    // it. The player's rows are x 0 to 3 with y 0 to 7, which makes (3, 7) and (0, 0) opposite
    // corners.
    EXPECT_EQ(Run("drag slot:1 " + Cell(3, 7)), "");
    EXPECT_EQ(board->GetCellPoint({3, 7})->Hero(), wolf);
    EXPECT_EQ(Run("drag " + Cell(3, 7) + " " + Cell(0, 0)), "");
    EXPECT_EQ(board->GetCellPoint({0, 0})->Hero(), wolf);
    EXPECT_EQ(Run("drag " + Cell(0, 0) + " slot:5"), "");
    EXPECT_EQ(bench->GetSlot(5)->Hero(), wolf);

    // Every slot and every cell of the player's rows, on a laptop's, a phone's and a tablet's screen.
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1280, 720}, Size{1920, 1080}, Size{2340, 1080}, Size{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::Screen::SetResolution(size.w, size.h);
        // The size changes while the match is running, so frames must pass before the layout and
        // camera are measured.
        World::RunFrames(2);
        ASSERT_TRUE(shop->IsShown());
        engine::Camera* camera = engine::Camera::main();
        // World positions of the 5 bench slots and of the 4 x 8 = 32 cells, 37 marks for each
        // screen size.
        std::vector<engine::Vector3> marks;
        for (int i = 1; i <= 5; ++i) marks.push_back(bench->GetSlot(i)->transform()->position());
        for (int x = 0; x <= 3; ++x)
            for (int y = 0; y < 8; ++y) marks.push_back(board->GetCellPoint({x, y})->transform()->position());
        for (const engine::Vector3& m : marks) {
            const engine::Vector3 p = camera->WorldToScreenPoint(m);
            ASSERT_TRUE(p.x > 0.f && p.x < static_cast<float>(size.w) && p.y > 0.f && p.y < static_cast<float>(size.h))
                << "(" << m.x << ", " << m.z << ") off screen at (" << p.x << ", " << p.y << ")";
            // No interface element may lie at the mark's pixel, or it would take the touch meant
            // for the slot or cell. When one does, the message names the first hit.
            const auto hits = engine::EventSystem::RaycastAll({p.x, p.y});
            EXPECT_TRUE(hits.empty()) << "(" << m.x << ", " << m.z << ") under '" << (hits.empty() ? "" : hits[0].gameObject->Name())
                                      << "'";
        }
    }
    // The resolution is static state shared beyond this test, so the usual size is put back.
    engine::Screen::SetResolution(1280, 720);
}

TEST_F(MatchScreenTest, FreeRerollAdvertOffersSkipAfterItsSkipTimeAndCoversTheGame) {
    // Offers that a roll at level 1 (rank 1 only) cannot give again.
    HeroType rank4 = HeroType::None;
    // The loop has no break, so the last hero of rank 4 is used. Any of them would do.
    for (HeroConfig* c : content->Heroes()->GetConfigs())
        if (c->Rank() == 4) rank4 = c->HeroID();
    ASSERT_NE(rank4, HeroType::None);
    OfferOnly(rank4);
    EXPECT_EQ(Run("click shop.ad"), "");
    UIAdvertPanel* ad = AdvertScreen::Showing();
    ASSERT_NE(ad, nullptr);
    EXPECT_NEAR(ad->SecondsLeft(), 3.f, 0.1f);
    EXPECT_FALSE(ad->Skippable());
    EXPECT_TRUE(Refused("ad.skip", "hidden")) << "no Skip before the skip time";
    EXPECT_TRUE(Refused("shop.reroll", "covered")) << "the advert covers the game";
    Seconds(1.f);
    EXPECT_TRUE(ad->Skippable());
    // Of the 3 seconds, 60 frames have taken one. The accepted range of 1.8 to 2.0 leaves room for
    // a few frames beyond those.
    EXPECT_NEAR(ad->SecondsLeft(), 1.9f, 0.1f);
    EXPECT_EQ(Run("click ad.skip"), "");
    EXPECT_EQ(AdvertScreen::Showing(), nullptr);
    // Skipping earns the same reward as watching to the end: the view is counted, and the button
    // that offers it goes away.
    EXPECT_TRUE(shop->IsViewedAds());
    EXPECT_FALSE(shop->AdButtonShown());
    // The new offers are read only after a wait. Each slot held a rank 4 hero before, so rank 1
    // throughout can only come from a new roll.
    Seconds(0.6f);
    for (UISlotHero* s : shop->Slots()) EXPECT_EQ(s->HeroData()->Rank(), 1) << "the free roll came";
}

TEST_F(MatchScreenTest, AdvertWatchedToItsEndFinishesAndEveryFifthWaitingShowsOne) {
    EXPECT_EQ(Run("click shop.ad"), "");
    ASSERT_NE(AdvertScreen::Showing(), nullptr);
    // The two waits stand on either side of the 3 second end: after 2.9 s the advert still shows
    // and nothing is counted, after 3.1 s it has closed by itself.
    Seconds(2.9f);
    EXPECT_NE(AdvertScreen::Showing(), nullptr);
    EXPECT_FALSE(shop->IsViewedAds());
    Seconds(0.2f);
    EXPECT_EQ(AdvertScreen::Showing(), nullptr);
    EXPECT_TRUE(shop->IsViewedAds()) << "finished counts as watched";

    // Rounds 4 and 5 stand on either side of the first multiple of five, so an advert that came in
    // every waiting phase would fail here.
    battle->SetRound(4);
    battle->SetStatusBattle(StatusBattle::Waiting);
    World::RunFrame();
    EXPECT_EQ(AdvertScreen::Showing(), nullptr);
    battle->SetRound(5);
    battle->SetStatusBattle(StatusBattle::Waiting);
    World::RunFrame();
    EXPECT_NE(AdvertScreen::Showing(), nullptr);
}

TEST_F(MatchScreenTest, ButtonsZoomWhilePressedAndTickWhenClicked) {
    // Every button of the match screen, shown or not: the bar, the shop, the popups, the trait icons.
    EventHandler::OnChangeHeroInBoard(1);  // brings the trait icons' first records
    int buttons = 0;
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : s->GetRootGameObjects())
            for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) {
                ++buttons;
                // Only for the failure messages: a button without a console name is reported by
                // its object's name.
                const std::string name = b->consoleName().empty() ? b->gameObject()->Name() : b->consoleName();
                EXPECT_NE(b->GetComponent<ButtonZoom>(), nullptr) << name;
                auto* sound = b->GetComponent<SoundClicked>();
                // Stops the test, unlike the check before it, because the sound component is read
                // on the next line.
                ASSERT_NE(sound, nullptr) << name;
                EXPECT_EQ(sound->idSound, SoundID::ButtonZoom) << name;
            }
    // Guards against a search that finds few or no buttons, which would let the loop pass without
    // checking much.
    EXPECT_GT(buttons, 60);
    engine::Button* reroll = FindButton("shop.reroll");
    engine::AudioSource* tick = SoundManager::Instance()->SoundSource(SoundID::ButtonZoom);
    ASSERT_NE(tick, nullptr);
    const engine::Vector2 at = Centre(reroll);
    // Press and release are sent separately, so the button can be looked at while held. After 12
    // frames the zoom must have reached its full size.
    engine::ScriptInput::Press(at);
    Seconds(0.2f);
    EXPECT_NEAR(reroll->transform()->localScale().x, ButtonZoom::kSizeRatio, 1e-3f);
    EXPECT_FALSE(tick->isPlaying()) << "a press alone makes no sound";
    // Releasing at the point of the press completes the click, and the sound must start within one
    // frame.
    engine::ScriptInput::Release(at);
    World::RunFrame();
    EXPECT_TRUE(tick->isPlaying());
    Seconds(0.2f);
    EXPECT_NEAR(reroll->transform()->localScale().x, 1.f, 1e-3f);

    // A button that cannot be pressed stays silent.
    battle->SetStatusBattle(StatusBattle::Ready);
    // Waits until the tick from the click above has ended, since a sound still playing would look
    // like one made by the next tap.
    Seconds(0.3f);
    ASSERT_FALSE(tick->isPlaying());
    engine::Button* shopButton = FindButton("hud.shop");
    // Taps through the raw input, because the click command would refuse this button and so never
    // try the touch itself.
    engine::ScriptInput::Tap(Centre(shopButton));
    World::RunFrames(2);
    EXPECT_FALSE(tick->isPlaying());
    EXPECT_NEAR(shopButton->transform()->localScale().x, 1.f, 1e-3f);
}

}  // namespace

namespace {

TEST_F(MatchScreenTest, MotionEffectsRunOnTheMatchScreen) {
    // The camera keeps the layout's lens on a wide screen (a tablet's is covered below).
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera->GetComponent<CameraHelper>(), nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), Configs::ViewCamera);

    // The motes about the crystal turn and drift on their own.
    auto* arm = engine::FindObjectOfType<RotateObject>();
    auto* drift = engine::FindObjectOfType<UIMoveAround>();
    ASSERT_TRUE(arm && drift);
    ASSERT_NE(arm->GetComponentInParent<MainCrystal>(), nullptr);
    ASSERT_NE(drift->GetComponentInParent<MainCrystal>(), nullptr);
    // The starting angle and position are taken first, since the checks below look only at the
    // change over the half second.
    const float yaw = arm->transform()->localEulerAngles().y;
    const engine::Vector3 at = drift->transform()->localPosition();
    Seconds(0.5f);
    DrawnFrames();  // the arm's turn shows in the picture
    // A turn past 360 degrees still counts: going from 350 to 20 gives a difference of 330, well
    // above 10.
    EXPECT_GT(std::abs(arm->transform()->localEulerAngles().y - yaw), 10.f);
    EXPECT_GT(glm::length(drift->transform()->localPosition() - at), 0.1f);

    // A sell-popup icon shows the hero tooltip with the species of the hero shown, and its arrow.
    Hero* wolf = Buy(HeroType::Wolf);
    EventHandler::ShowSellPopup(true, wolf);
    Seconds(0.4f);
    // The tooltip is looked up below the sell popup by its path and must start out inactive, so
    // that its later appearance is the work of the icon.
    engine::Transform* tip = sell->transform()->Find("Panel/UIInfoHeroTooltip");
    ASSERT_NE(tip, nullptr);
    auto* tooltip = tip->gameObject()->GetComponent<UIInfoHeroTooltip>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
    EXPECT_EQ(Run("click sell.tooltip.1"), "");
    ASSERT_TRUE(tooltip->gameObject()->activeSelf());
    auto* species = FindButton("sell.tooltip.1")->GetComponent<UIImageHover>();
    ASSERT_NE(species, nullptr);
    EXPECT_TRUE(species->IsShowToolTip());
    EXPECT_EQ(species->Name(), std::string(ToString(content->Heroes()->GetDataByID(HeroType::Wolf)->Species())));
    // The tooltip's title must be the name held by the icon, which the line above has tied to the
    // species in the hero's data.
    EXPECT_EQ(tooltip->transform()->Find("Name")->gameObject()->GetComponent<engine::Text>()->text(), species->Name());
    // Another icon takes the tooltip over; a second tap closes it.
    EXPECT_EQ(Run("click sell.tooltip.2"), "");
    // The icons share one tooltip, so opening it from the second must clear the shown state of the
    // first. Otherwise the first icon would still count as open, and its next tap would close
    // instead of show.
    EXPECT_FALSE(species->IsShowToolTip());
    EXPECT_TRUE(FindButton("sell.tooltip.2")->GetComponent<UIImageHover>()->IsShowToolTip());
    EXPECT_EQ(Run("click sell.tooltip.2"), "");
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
    EXPECT_EQ(Run("click sell.close"), "");
    Seconds(0.4f);

    // The free re-roll button slides through its anchored slide.
    auto* adSlide = FindButton("shop.ad")->GetComponent<UIAnchorMoveX>();
    ASSERT_NE(adSlide, nullptr);
    EXPECT_EQ(shop->m_btnViewAdToRandomAnim.Get(), adSlide);
    // The exact comparison holds only when the slide is at rest, at its shown or its hidden
    // position according to whether the button is offered.
    EXPECT_FLOAT_EQ(adSlide->Rect()->anchoredPosition.x, shop->AdButtonShown() ? adSlide->m_anchorPosX : adSlide->m_anchorPosHideX);
}

/// A match started on a 4:3 screen.
class TabletMatchScreenTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Set before Start so that the camera meets the 4:3 shape (2048 / 1536 = 1.33) from the
        // match's first frame, rather than through a later change of size.
        engine::Screen::SetResolution(2048, 1536);
        Start();
    }
    void TearDown() override {
        ShopFixture::TearDown();
        // Puts the usual size back after the match is torn down, so later tests do not start on a
        // tablet's screen.
        engine::Screen::SetResolution(1280, 720);
    }
};

TEST_F(TabletMatchScreenTest, ATabletGetsTheWiderLensAndStillSeesTheBenchAndPlayerRows) {
    engine::Camera* camera = engine::Camera::main();
    // The counterpart of the wide-screen check in the motion test, which expects the layout's own
    // lens.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), Configs::ViewCameraTablet);
    ASSERT_TRUE(shop->IsShown());
    std::vector<engine::Vector3> marks;
    for (int i = 1; i <= 5; ++i) marks.push_back(bench->GetSlot(i)->transform()->position());
    for (int x = 0; x <= 3; ++x)
        for (int y = 0; y < 8; y += 7) marks.push_back(board->GetCellPoint({x, y})->transform()->position());
    for (const engine::Vector3& m : marks) {
        const engine::Vector3 p = camera->WorldToScreenPoint(m);
        // Does not stop at the first failure, so one run lists every mark that is off screen or
        // covered.
        EXPECT_TRUE(p.x > 0.f && p.x < 2048.f && p.y > 0.f && p.y < 1536.f) << "(" << m.x << ", " << m.z << ") off screen";
        EXPECT_TRUE(engine::EventSystem::RaycastAll({p.x, p.y}).empty()) << "(" << m.x << ", " << m.z << ") covered";
    }
}

}  // namespace
