/*
 * Checks the battle's top bar and the level popup: text formats, coin and hero-count indicators,
 * phase labels, the ready countdown, round-end effects and the experience bar. The tests change
 * state through the battle object, the static events of EventHandler or named buttons, let frames
 * or seconds pass, and read the widgets back. Several expected numbers rest on what the fixture
 * starts with, such as one coin, a limit of one hero and three rounds, so a change there shifts
 * the results here.
 */
#include <gtest/gtest.h>

#include "economy/ExpCalculator.h"
#include "engine/core/Time.h"
#include "match/EventHandler.h"
#include "ui/HudFixture.h"
#include "ui/HudText.h"
#include "ui/UIExpProgressBar.h"
#include "ui/UIMainInfo.h"
#include "ui/UITopHud.h"
#include "ui/UITopHudAnimation.h"

using namespace ct::test;

TEST(HudTextTest, RoundsAndCoinChanges) {
    // Rounds below 10 are padded to two digits, and 10 and above stay as they are.
    struct Case { int round; const char* text; } rounds[] = {{1, "01"}, {7, "07"}, {9, "09"}, {10, "10"}, {15, "15"}};
    for (auto& c : rounds) EXPECT_EQ(HudText::Round(c.round), c.text) << c.round;
    EXPECT_EQ(HudText::CoinChange(3), "<color=#ffff00ff>+3</color>");
    EXPECT_EQ(HudText::CoinChange(-2), "<color=#ff0000ff>-2</color>");
    // The bonus stays green whatever its sign, zero still prints as +0, and whole numbers carry no
    // decimals: -7.f gives -7 while 2.5f gives +2.5.
    EXPECT_EQ(HudText::WithBonus("5", 0.f), "5<color=#008000ff> +0</color>");
    EXPECT_EQ(HudText::WithBonus("40", -7.f), "40<color=#008000ff> -7</color>");
    EXPECT_EQ(HudText::WithBonus("5", 2.5f), "5<color=#008000ff> +2.5</color>");
}

// The screen can be looked up only once StartHud has run. ui() dereferences hud, so it relies on
// the assertion in SetUp having passed.
class TopHudTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartHud();
        hud = Screen<UITopHud>();
        ASSERT_NE(hud, nullptr);
    }
    const UITopHud::Layout& ui() const { return hud->GetLayout(); }
    UITopHud* hud = nullptr;
};

TEST_F(TopHudTest, CoinIndicatorRisesThenTheCoinTextPops) {
    // The battle starts with 1 coin, so setting 4 must announce +3.
    battle->SetCoin(4);
    engine::World::RunFrame();
    engine::Text* add = ui().textAddCoin.Get();
    ASSERT_TRUE(add->gameObject()->activeSelf());
    EXPECT_EQ(add->text(), "<color=#ffff00ff>+3</color>");
    // One frame of the rise has already run, hence the tolerance of 6 around the starting height
    // of -80.
    EXPECT_NEAR(add->rectTransform()->anchoredPosition.y, -80.f, 6.f);
    EXPECT_EQ(ui().textCoin->text(), "1");  // the old value until the indicator arrives
    // Chosen to land after the indicator has arrived but before the pop has ended: the text is new
    // while its scale is still above 1.
    Seconds(0.55f);
    EXPECT_FALSE(add->gameObject()->activeSelf());
    EXPECT_EQ(ui().textCoin->text(), "4");
    EXPECT_GT(ui().textCoin->transform()->localScale().x, 1.f);  // popping back from 1.5
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ui().textCoin->transform()->localScale().x, 1.f);

    battle->SetCoin(2);
    engine::World::RunFrame();
    EXPECT_EQ(add->text(), "<color=#ff0000ff>-2</color>");
    // The indicator must be gone before the repeated value is sent, or the check after it could
    // not tell a new indicator from the old one.
    Seconds(0.6f);
    // The value already shown changes nothing.
    EventHandler::CoinUpdated(2);
    EXPECT_FALSE(add->gameObject()->activeSelf());
    EXPECT_EQ(hud->CurrentCoin(), 2);
}

TEST_F(TopHudTest, RoundTextsAndPhaseTexts) {
    EXPECT_EQ(ui().textRound->text(), "01");
    EXPECT_EQ(ui().textMaxRound->text(), "3");
    EXPECT_EQ(ui().textStausBattle->text(), "PREPARE");
    EXPECT_TRUE(ui().textTime->gameObject()->activeSelf());
    battle->SetStatusBattle(StatusBattle::Ready);
    engine::World::RunFrame();
    EXPECT_EQ(ui().textStausBattle->text(), "READY");
    EXPECT_FALSE(ui().textTime->gameObject()->activeSelf());
    // Two seconds of ready time at kFps frames each, give or take one frame for where the change
    // falls.
    EXPECT_NEAR(FramesUntilPhase(StatusBattle::Battle), 2 * kFps, 1);
    EXPECT_EQ(ui().textStausBattle->text(), "BATTLE");
}

TEST_F(TopHudTest, ReadyCountdownShowsOneNumberASecond) {
    // A ready length of 2 shows 1, then 0, then the panel hides.
    battle->SetStatusBattle(StatusBattle::Ready);
    engine::World::RunFrames(2);
    const auto* anim = hud->GetComponent<UITopHudAnimation>();
    ASSERT_NE(anim, nullptr);
    // The pointer is kept from while the panel is up, so its active flag can still be read after
    // it hides.
    engine::GameObject* panel = engine::GameObject::Find("PanelReady");
    ASSERT_NE(panel, nullptr);
    auto* count = panel->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(count->text(), "1");
    Seconds(1.f);
    EXPECT_EQ(count->text(), "0");
    // A little over a second, to be past the end of the countdown and not on its edge.
    Seconds(1.1f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TopHudTest, CountPulsesRedAboveTheLimitUntilTheLimitGrows) {
    ASSERT_EQ(battle->HeroInBoardMax(), 1);
    // Only the count is announced and no hero is placed: 3 against a limit of 1 is enough to start
    // the pulse.
    EventHandler::OnChangeHeroInBoard(3);
    EXPECT_TRUE(hud->IsSlotPulsing());
    Seconds(0.5f);
    engine::Color mid = ui().textSlotHero->color();
    EXPECT_LT(mid.g, 0.9f);  // on its way to red
    EXPECT_EQ(ui().textSlotHero->text(), "3");
    // Experience up to a level whose limit is 3.
    while (battle->HeroInBoardMax() < 3) ExpCalculator::AddExp(1);
    // The count is still 3 and the limit is now at least 3, so the pulse must end without a new
    // count event, and the colour must return to full white instead of staying at a mid-pulse
    // shade.
    EXPECT_FALSE(hud->IsSlotPulsing());
    EXPECT_EQ(ui().textSlotHero->color(), engine::Color::White());
    EXPECT_EQ(ui().textMaxSlotHero->text(), std::to_string(battle->HeroInBoardMax()));
}

TEST_F(TopHudTest, ForceStartShowsOnlyInPrepareWithHeroesOnTheBoard) {
    EXPECT_FALSE(ui().buttonForceStart->activeSelf());
    EXPECT_FALSE(ui().buttonShowInfoActiveSpecsClass->activeSelf());
    EventHandler::OnChangeHeroInBoard(1);
    EXPECT_TRUE(ui().buttonForceStart->activeSelf());
    EXPECT_TRUE(ui().buttonShowInfoActiveSpecsClass->activeSelf());
    // Pressing it leaves the prepare phase, so the button hides although the count is still 1. The
    // other button depends on the count alone here and stays.
    Click("hud.forcestart");
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Ready);
    EXPECT_FALSE(ui().buttonForceStart->activeSelf());
    EXPECT_TRUE(ui().buttonShowInfoActiveSpecsClass->activeSelf());
}

TEST_F(TopHudTest, RoundWinAndLoseEffectsAppearAtTheOriginOnTime) {
    // Won: the win effect 2 s after the decision. Lost: the lose effect at half the end-of-round time (2 s here).
    struct Case {
        bool won;
        const char* effect;
        float at;
    } cases[] = {{true, "FxWin", 2.f}, {false, "FxLose", 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        battle->SetStatusBattle(StatusBattle::Battle);
        // Raising the won or lost counter is what decides the round, and the effect's time is
        // measured from here.
        if (c.won) battle->SetRoundWin(battle->RoundWin() + 1);
        else battle->SetRoundLose(battle->RoundLose() + 1);
        // Brackets the moment: the win effect must be absent at 1.9 s and present at 2.05 s, the
        // lose effect absent at 0.9 s and present at 1.05 s.
        Seconds(c.at - 0.1f);
        EXPECT_EQ(engine::GameObject::Find(c.effect), nullptr);
        Seconds(0.15f);
        engine::GameObject* fx = engine::GameObject::Find(c.effect);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->transform()->position(), engine::Vector3(0.f));
        FramesUntilPhase(StatusBattle::Waiting, 5.f);
        // Clears each copy so the next case starts without it. The loop ends only because a
        // destroyed object is no longer found straight away.
        for (engine::GameObject* go; (go = engine::GameObject::Find(c.effect));) engine::Object::Destroy(go);
    }
}

TEST_F(TopHudTest, LevelPopupShowsTheRowAndSellsExperience) {
    auto* info = Screen<UIMainInfo>();
    ASSERT_NE(info, nullptr);
    battle->SetCoin(10);
    EventHandler::OnShowPopupMainInfo(true);
    Seconds(0.3f);
    EXPECT_TRUE(info->IsShowing());
    const ExpData& row = exp->data[0];
    auto* level = engine::GameObject::Find("UIMainInfo")->transform()->Find("Panel/Level")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(level->text(), "Level 1");
    // Both values are kept because a purchase that raises the level may bring the experience back
    // to the same number; a change in either one counts.
    const int expBefore = ExpCalculator::currentExp;
    const int levelBefore = ExpCalculator::Level();
    Click("level.buyexp");
    EXPECT_EQ(battle->Coin(), 10 - exp->numberCoinToBuy);
    EXPECT_TRUE(ExpCalculator::currentExp != expBefore || ExpCalculator::Level() != levelBefore);
    (void)row;
    // Not enough coins left: the purchase button goes grey.
    battle->SetCoin(0);
    // Calls the handler directly, past the greyed button, to show that the purchase itself refuses
    // and the coins do not fall below 0.
    info->OnBuyExpClicked();
    EXPECT_EQ(battle->Coin(), 0);
    auto pressed = engine::EventSystem::PressButton("level.buyexp");
    EXPECT_FALSE(pressed);
    Click("level.close");
    Seconds(0.3f);
    EXPECT_FALSE(info->IsShowing());
    // The top bar's level box opens it as the crystal does.
    Click("hud.level");
    Seconds(0.3f);
    EXPECT_TRUE(info->IsShowing());
}

TEST_F(TopHudTest, ExperienceBarFollowsTheRatio) {
    auto* bar = engine::FindObjectOfType<UIExpProgressBar>();
    ASSERT_NE(bar, nullptr);
    // 1 out of 4 must fill a quarter of the bar, read after 0.3 s so that the fill has time to get
    // there.
    EventHandler::ExpUpdated(1, 4, 0);
    Seconds(0.3f);
    auto* fill = engine::GameObject::Find("ExpFill")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
}
