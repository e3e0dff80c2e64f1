/*
 * Drives the match's popups and floating damage texts through clicks, game events and simulated
 * frames, then checks what they leave behind: time scale, saved preferences, experience, battle
 * phase, rewards and scene loading. The usual path is that a click or event opens a popup, Seconds
 * or RunFrames lets its animation pass, and the state is read before and after it closes. Much of
 * that state is static (GamePrefs, GameManager, ExpCalculator, Time), so tests set the values they
 * depend on before the step that reads them. Exits to the menu share one helper that follows
 * SceneLoader from its start to its end.
 */
#include <gtest/gtest.h>

#include "economy/ExpCalculator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/GamePrefs.h"
#include "frontend/SceneLoader.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "scenes/MatchHud.h"
#include "ui/FloatTextEffect.h"
#include "ui/HudFixture.h"
#include "ui/Popup.h"
#include "ui/SettingPopup.h"
#include "frontend/LevelDataSelection.h"
#include "frontend/MapDataSelection.h"
#include "ui/UIExitPopup.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIAnchorMoveY.h"
#include "presentation/UIFade.h"
#include "ui/UILevelCompletedPopup.h"
#include "ui/UIResultPopup.h"
#include "ui/UITopHud.h"
#include "ui/UITutorialPopup.h"

using namespace ct::test;

class TutorialTest : public HudFixture {
protected:
    // Returns void because gtest's ASSERT macros only compile in functions that return nothing.
    void StartFirstMatch() {
        StartMatch(Waves(3));
        // The fixture treats the pages as seen; this match is a first one.
        GameManager::skipTutorialThisRun = false;
        // Both the run flag and the saved preference have to say "not seen" before the scene
        // loads, as the pages open during that load.
        GamePrefs::SetInt(UITutorialPopup::KeySkipTutorial, 0);
        engine::SceneManager::LoadScene(MainGameScene::kName);
        engine::World::RunFrames(3);
        // The load builds the scene anew, so the battle pointer is fetched again and the popup
        // looked up only now; pointers from before it belong to the old scene.
        battle = BattleManager::Instance();
        tutorial = Screen<UITutorialPopup>();
        ASSERT_NE(tutorial, nullptr);
    }
    UITutorialPopup* tutorial = nullptr;
};

TEST_F(TutorialTest, FirstMatchWaitsForThePagesThenStartsOnceAndRemembers) {
    StartFirstMatch();
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Start);
    // The match stands still at scale 0 while the pages are up, yet the popup goes on working, so
    // the clicks below still take effect.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Seconds(0.4f);
    EXPECT_EQ(tutorial->PageCount(), 3);
    // Next, Next (OK now shown), OK closes.
    Click("tutorial.next");
    // The index counts from 0: with 3 pages, two presses of Next go 0, 1, 2, and at 2 OK takes the
    // place of Next.
    EXPECT_EQ(tutorial->IndexTutorial(), 1);
    EXPECT_TRUE(tutorial->NextShown());
    Click("tutorial.next");
    EXPECT_EQ(tutorial->IndexTutorial(), 2);
    EXPECT_FALSE(tutorial->NextShown());
    EXPECT_TRUE(tutorial->OkShown());
    Click("tutorial.ok");
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Seconds(0.4f);
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare);
    // Round 1 rather than 2 shows that finishing the pages started the match a single time.
    EXPECT_EQ(battle->Round(), 1);
    EXPECT_EQ(GamePrefs::GetInt(UITutorialPopup::KeySkipTutorial, 0), 1);
    // Finishing with OK rewinds to the first page, so the help button later opens at the
    // beginning.
    EXPECT_EQ(tutorial->IndexTutorial(), 0);
    EXPECT_TRUE(tutorial->NextShown());

    // The help button later: Skip neither restarts the round nor leaves the match paused.
    Click("hud.help");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Seconds(0.4f);
    Click("tutorial.skip");
    Seconds(0.4f);
    EXPECT_EQ(battle->Round(), 1);
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(TutorialTest, ClosingThePagesOfTheFirstMatchStillStartsIt) {
    StartFirstMatch();
    Seconds(0.4f);
    // Moving on to page 1 first lets the last check tell a kept page from one reset to 0.
    Click("tutorial.next");
    Click("tutorial.close");
    Seconds(0.4f);
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare);
    EXPECT_FALSE(tutorial->IsShowing());
    // Closing is not finishing: the pages are still unseen, and the page shown stays.
    EXPECT_EQ(GamePrefs::GetInt(UITutorialPopup::KeySkipTutorial, 0), 0);
    EXPECT_EQ(tutorial->IndexTutorial(), 1);
}

class PopupsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartHud(2);
    }
    /// The way out runs behind the loader: its overlay goes opaque, the loading screen shows
    /// and clears (at least 1 s of fades), only then the menu loads.
    static void ExpectLoadedThroughTheLoader(const bool& menuLoaded) {
        // The popup may animate before it hands over to the loader, so the start is awaited for at
        // most 60 frames instead of being expected at once.
        for (int i = 0; i < 60 && !SceneLoader::IsLoading(); ++i) engine::World::RunFrame();
        ASSERT_TRUE(SceneLoader::IsLoading());
        EXPECT_TRUE(SceneLoader::Instance()->OverlayBlocksInput());
        EXPECT_FALSE(menuLoaded);
        Seconds(0.5f);
        EXPECT_TRUE(SceneLoader::Instance()->m_root->activeSelf());  // the loading screen is up
        // 0.5 s and 0.45 s make 0.95 s, just short of the 1 s of fades, so the menu must still not
        // have loaded here.
        Seconds(0.45f);
        EXPECT_FALSE(menuLoaded);
        for (int i = 0; i < 300 && !menuLoaded; ++i) engine::World::RunFrame();
        EXPECT_TRUE(menuLoaded);
        Seconds(1.f);
        EXPECT_FALSE(SceneLoader::IsLoading());
    }
};

TEST_F(PopupsTest, ExitQuestionPausesAndYesLeavesWithTheExperienceReset) {
    auto* exit = Screen<UIExitPopup>();
    // Gives the reset something to clear; without it the later check for 0 could pass even if
    // leaving reset nothing.
    ExpCalculator::AddExp(1);
    Click("hud.back");
    EXPECT_TRUE(exit->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Seconds(0.4f);
    Click("exit.no");
    EXPECT_FALSE(exit->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Seconds(0.4f);
    EXPECT_FALSE(engine::EventSystem::PressButton("exit.yes"));  // gone once hidden

    Click("hud.back");
    Seconds(0.4f);
    bool menuLoaded = false;
    // Stands in for the real menu: loading the scene merely sets the flag. It is registered before
    // the click so that the loader finds it.
    engine::SceneManager::Register("MainMenu", [&] { menuLoaded = true; });
    Click("exit.yes");
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(ExpCalculator::currentExp, 0);
    ExpectLoadedThroughTheLoader(menuLoaded);
}

TEST_F(PopupsTest, DefeatPopupOpensOnceAndPlayAgainReloadsTheMatch) {
    auto* result = Screen<UIResultPopup>();
    ASSERT_NE(result, nullptr);
    // With 1 HP left, the hit of 3 on the next line is enough to lose the match.
    battle->SetHP(1);
    EventHandler::OnTakeDamageMainPlayer(3, 3);
    EXPECT_TRUE(result->IsShowing());
    result->Show();  // a second time changes nothing
    EXPECT_TRUE(result->IsShowing());
    Click("result.again");
    engine::World::RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), MainGameScene::kName);
    // The old pointer is only compared, never followed, since the reload replaced the popup it
    // pointed to. The new one must start hidden.
    EXPECT_NE(Screen<UIResultPopup>(), result);
    EXPECT_FALSE(Screen<UIResultPopup>()->IsShowing());
}

// The top bar lies under the defeat's shade: the popup itself leads back to the map's levels.
TEST_F(PopupsTest, DefeatPopupLeadsBackToTheLevels) {
    battle->SetHP(1);
    ExpCalculator::AddExp(2);
    EventHandler::OnTakeDamageMainPlayer(3, 3);
    ASSERT_TRUE(Screen<UIResultPopup>()->IsShowing());
    bool menuLoaded = false;
    engine::SceneManager::Register("MainMenu", [&] { menuLoaded = true; });
    Click("result.levels");
    EXPECT_TRUE(GameManager::isBackLevelPopup) << "the menu opens the level list";
    EXPECT_EQ(ExpCalculator::currentExp, 0);
    ExpectLoadedThroughTheLoader(menuLoaded);
}

TEST_F(PopupsTest, LevelCompletedPaysTheRewardsRecordsProgressAndCountsOnRealTime) {
    LevelDataSelection level;
    level.SetRewardCoin(200);
    level.SetRewardCash(10);
    MapDataSelection map;
    map.SetId(IdMapSelection::Crystal);
    // Set before CheckPassedMission, which pays the rewards and records the progress from this
    // selection: 5 + 200 = 205 coins, 1 + 10 = 11 cash, and level 2 passed on the Crystal map.
    GameManager::levelSelected = {map, 2, level};
    GamePrefs::SetCoin(5);
    GamePrefs::SetCash(1);
    // Round 2 matches the 2 given to StartHud in SetUp, and with it the mission counts as passed.
    battle->SetRound(2);
    ASSERT_TRUE(Screen<UITopHud>()->CheckPassedMission());
    engine::World::RunFrame();
    auto* popup = engine::FindObjectOfType<UILevelCompletedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GamePrefs::Coin(), 205);
    EXPECT_EQ(GamePrefs::Cash(), 11);
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Crystal), 2);
    EXPECT_TRUE(GameManager::isBackLevelPopup);
    // The counters run on real time even while the game stands still.
    battle->SetIsPauseGame(true);
    auto* coin = popup->transform()->Find("Coin/Amount")->gameObject()->GetComponent<engine::Text>();
    auto* cash = popup->transform()->Find("Cash/Amount")->gameObject()->GetComponent<engine::Text>();
    // The three waits sample the count at about 0.6 s, 1.0 s and 1.8 s: not begun, under way
    // between 0 and 200, and finished at the full reward.
    Seconds(0.6f);
    EXPECT_EQ(coin->text(), "0");
    Seconds(0.4f);
    int mid = std::stoi(coin->text());
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 200);
    Seconds(0.8f);
    EXPECT_EQ(coin->text(), "200");
    EXPECT_EQ(cash->text(), "10");
    // Its pieces slid in and its backdrop faded in through their components, paused as it is.
    auto* fade = popup->transform()->Find("Dim/Background")->gameObject()->GetComponent<UIFade>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->image()->color().a, 1.f);
    auto* title = popup->transform()->Find("Title")->gameObject()->GetComponent<UIAnchorMoveX>();
    auto* ok = popup->transform()->Find("Button completed.ok")->gameObject()->GetComponent<UIAnchorMoveY>();
    ASSERT_TRUE(title && ok);
    EXPECT_FLOAT_EQ(title->Rect()->anchoredPosition.x, title->m_anchorPosX);
    EXPECT_FLOAT_EQ(ok->Rect()->anchoredPosition.y, ok->m_anchorPosY);
    // Guards the check above: if the shown and hidden positions were equal, the button would seem
    // to have arrived without ever moving.
    EXPECT_NE(ok->m_anchorPosY, ok->m_anchorPosHideY);
    battle->SetIsPauseGame(false);
    bool menuLoaded = false;
    engine::SceneManager::Register("MainMenu", [&] { menuLoaded = true; });
    Click("completed.ok");
    Seconds(0.3f);
    EXPECT_LT(fade->image()->color().a, 1.f);  // fading out on its way to the menu
    Seconds(0.1f);  // everything slides out first
    EXPECT_FALSE(SceneLoader::IsLoading());
    ExpectLoadedThroughTheLoader(menuLoaded);
}

TEST_F(PopupsTest, SettingsPopupShrinksOutAndGoes) {
    Click("hud.settings");
    auto* popup = engine::FindObjectOfType<SettingPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Transform* panel = popup->transform()->Find("Panel");
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.f);
    // The setting is compared with its value before the click, so the test holds whether music
    // starts on or off.
    const bool music = GamePrefs::MusicEnabled();
    Click("settings.music");
    EXPECT_NE(GamePrefs::MusicEnabled(), music);
    Click("settings.close");
    // The popup destroys itself after closing, so a Ref, which turns false then, is used to ask
    // whether it is gone. The panel is read for the last time while the shrinking still runs.
    engine::Ref<SettingPopup> ref = popup;
    Seconds(0.1f);
    EXPECT_LT(panel->localScale().x, 1.f);
    Seconds(0.3f);
    EXPECT_FALSE(ref);
}

class PopupTest : public EngineFixture {};

TEST_F(PopupTest, APopupWithoutAChildOnlyWarns) {
    engine::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("Lonely");
    auto* popup = go->AddComponent<Popup>();
    popup->InitPopup();
    EXPECT_EQ(log.Count("TODO: Popup:Lonely need a root object as child"), 1u);
    // With no child to animate, InitPopup logs the warning once, with the object's name in it, and
    // leaves no running sequence behind.
    EXPECT_FALSE(popup->TransitionSequence().IsActive());
    engine::Object::Destroy(go);
}

class FloatTextTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Spawn needs the float text template, and these tests start no match, so the templates
        // are registered here.
        MatchHud::RegisterTemplates();
    }
};

TEST_F(FloatTextTest, DamageHasASignAndARandomOffsetCritsNeither) {
    const engine::Vector3 at(1.f, 0.f, 2.f);
    // The offset is random, so one spawn proves little; 20 are checked. From (1, 0, 2), x must
    // stay within 0.9 to 1.1 and y within -0.3 to 0.3, with a little room for float rounding,
    // while z stays 2.
    for (int i = 0; i < 20; ++i) {
        FloatTextEffect* fx = FloatTextEffect::Spawn(at);
        ASSERT_NE(fx, nullptr);
        fx->PlayText(at, 3, 1000, nullptr, 0.5f, 0.11f, 1.f);
        EXPECT_EQ(fx->MyTextMesh()->text(), "-3");
        engine::Vector3 p = fx->transform()->position();
        EXPECT_LE(std::fabs(p.x - at.x), 0.1f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - at.y), 0.3f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, at.z);
    }
    FloatTextEffect* crit = FloatTextEffect::Spawn(at);
    crit->PlayFloatCrit(at, 120, 0, nullptr, 0.25f, 0.05f, 1.f);
    EXPECT_EQ(crit->MyTextMesh()->text(), "120");
    // A critical hit appears exactly at the given point and shows its number without the minus
    // sign.
    EXPECT_EQ(crit->transform()->position(), at);
}

TEST_F(FloatTextTest, GrowsToItsScaleRisesDriftsAndRemovesItself) {
    const engine::Vector3 at(0.f, 1.f, 0.f);
    FloatTextEffect* fx = FloatTextEffect::Spawn(at);
    engine::Ref<FloatTextEffect> ref = fx;
    engine::GameObject* faded = nullptr;
    fx->PlayFloatCrit(at, 7, 0, [&](engine::GameObject* go) { faded = go; }, 0.5f, 0.11f, 1.f);
    EXPECT_FLOAT_EQ(fx->transform()->localScale().x, 0.f);
    // The whole effect lasts 1.5 s, which is 90 frames at 60 a second; the growth of 0.5 s takes
    // the first 30, during which the text also rises from y 1 to 2.5.
    EXPECT_FLOAT_EQ(fx->CurrentSequence().Duration(), 1.5f);
    engine::World::RunFrames(30);  // the growth's end
    EXPECT_NEAR(fx->transform()->localScale().x, 0.11f, 1e-5f);
    EXPECT_NEAR(fx->transform()->position().y, 2.5f, 1e-4f);
    engine::World::RunFrames(30);  // the pause
    EXPECT_NEAR(fx->transform()->position().y, 2.5f, 1e-4f);
    // One frame more than the 30 that remain, so the sequence has ended and the object is removed.
    // From here fx must not be used, and the pointer handed to the callback is only tested against
    // null.
    engine::World::RunFrames(31);
    EXPECT_NE(faded, nullptr);  // told when it finished
    EXPECT_FALSE(ref);
}
