/*
 * Presses keys through console commands in a running match with a shop and checks that each acts
 * as its button would. The tests compare a key's effect with the interface open, covered by a
 * popup, or in debug mode, where some keys change meaning. Frames are run after each command so
 * that input is handled and popups finish moving before the state is read. Coins, phase,
 * experience and battle speed are read back from the game's own objects.
 */
#include <gtest/gtest.h>

#include <deque>

#include "economy/ExpCalculator.h"
#include "economy/ShopFixture.h"
#include "engine/ui/Button.h"
#include "frontend/UIAllHeroInfoPopup.h"
#include "match/BattleSpeed.h"
#include "ui/HotkeyMap.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIExitPopup.h"
#include "ui/UIInterface.h"
#include "ui/UITextNotification.h"

using ct::test::ShopFixture;

class HotkeyMapTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
        battle->SetCoin(20);
    }
    /// Counts the clicks a button receives, however they come.
    int* Spy(const std::string& button) {
        engine::Button* b = engine::EventSystem::FindButton(button);
        EXPECT_NE(b, nullptr) << button;
        // A missing button fails the test but still yields a valid pointer, so the caller can
        // dereference the result.
        if (!b) return &_unused;
        // The listener keeps a pointer to its counter. A deque does not move its elements when it
        // grows at the end, so earlier counters stay valid; a vector could reallocate and leave
        // them dangling.
        int* count = &_counts.emplace_back(0);
        b->onClick.AddListener([count] { ++*count; });
        return count;
    }
    void Key(const std::string& k) {
        // An empty reply is what a successful command returns; the frames that follow let the key
        // take effect.
        EXPECT_EQ(Run("key " + k), "");
        engine::World::RunFrames(3);
    }
    void HeroOnBoard() {
        battle->OnHeroJoinBoard(PlaceHero(HeroType::Wolf, 1, {0, 3}));
        engine::World::RunFrames(2);
    }
    template <class T> T* Screen() { return UIInterface::Get<T>(); }
    std::string Notice() {
        // Gives the text of the first notification that is showing, or an empty string when there
        // is none.
        for (UITextNotification* n : engine::FindObjectsOfType<UITextNotification>())
            if (n->IsShowing()) return n->ShownText();
        return {};
    }

    std::deque<int> _counts;
    int _unused = 0;
};

// Each key stands for its button: it clicks it exactly when a finger could, and does nothing
// while a popup covers it.
TEST_F(HotkeyMapTest, EveryButtonKeyDoesWhatItsButtonDoesThere) {
    struct Case {
        const char* key;
        const char* button;
        bool shopOpen;
        const char* closeAfter;  // the popup the button opened
    };
    const Case cases[] = {
        {"D", "shop.reroll", true, nullptr},
        {"L", "shop.lock", true, nullptr},
        {"Tab", "hud.traits", false, "traits.close"},
        {"H", "hud.heroes", false, "heroes.close"},
        {"Ctrl+Z", "hud.undo", false, nullptr},
        {"Space", "hud.forcestart", false, nullptr},  // last: it ends the phase
    };
    HeroOnBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.shopOpen && !shop->IsShown()) {
            EXPECT_EQ(Run("click hud.shop"), "");
        }
        if (!c.shopOpen) CloseShop();
        engine::World::RunFrames(20);
        // The spy counts clicks on the button itself, so the key is proved to go through it. The
        // count must be 0 while the exit question covers the button and exactly 1 after it closes,
        // which also rules out a covered press being kept for later.
        int* clicks = Spy(c.button);
        EXPECT_EQ(Run("click hud.back"), "");
        engine::World::RunFrames(20);
        Key(c.key);
        EXPECT_EQ(*clicks, 0) << "covered by the exit question";
        EXPECT_EQ(Run("click exit.no"), "");
        engine::World::RunFrames(20);
        Key(c.key);
        EXPECT_EQ(*clicks, 1);
        engine::World::RunFrames(20);
        if (c.closeAfter) {
            EXPECT_EQ(Run(std::string("click ") + c.closeAfter), "");
        }
    }
    // Reached through the Space case, which starts the battle early.
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Ready);
}

TEST_F(HotkeyMapTest, ESellsTheHeroUnderThePointerOnlyWhilePreparing) {
    const int price = content->Heroes()->GetDataByID(HeroType::Wolf)->PriceBuy();
    Hero* wolf = Buy(HeroType::Wolf);
    ASSERT_NE(wolf, nullptr);
    // Exactly one price is left, so the second purchase takes the coins to 0 and the amount seen
    // after the sale is the refund alone.
    battle->SetCoin(price);
    EXPECT_EQ(Run("click shop.buy.2"), "");
    engine::World::RunFrames(15);
    Hero* second = bench->GetSlot(2)->Hero();
    ASSERT_NE(second, nullptr);
    CloseShop();
    // Slot 3 is empty, since the two heroes stand in slots 1 and 2.
    EXPECT_EQ(Run("move slot:3"), "");
    Key("E");
    EXPECT_EQ(bench->GetSlot(1)->Hero(), wolf) << "nothing under the pointer";
    EXPECT_EQ(Run("move slot:1"), "");
    Key("E");
    EXPECT_EQ(bench->GetSlot(1)->Hero(), nullptr);
    EXPECT_EQ(battle->Coin(), price);  // the full price back at level 1

    // Outside preparation the same key over an occupied slot must change neither the bench nor the
    // coins.
    battle->SetStatusBattle(StatusBattle::Ready);
    EXPECT_EQ(Run("move slot:2"), "");
    Key("E");
    EXPECT_EQ(bench->GetSlot(2)->Hero(), second);
    EXPECT_EQ(battle->Coin(), price);
}

TEST_F(HotkeyMapTest, FBuysExperienceOrSaysWhyNot) {
    const auto& config = ExpCalculator::Config();
    ASSERT_TRUE(config);
    // Level and experience are folded into one number because experience can drop when a level is
    // gained: level 1 with 3 points gives 1003, level 2 with 0 gives 2000, still a rise.
    auto progress = [] { return ExpCalculator::Level() * 1000 + ExpCalculator::currentExp; };
    int before = progress();
    // The coins cover a single purchase, so the second press finds none left and has to show the
    // notice.
    battle->SetCoin(config->numberCoinToBuy);
    Key("F");
    EXPECT_GT(progress(), before);
    EXPECT_EQ(battle->Coin(), 0);
    before = progress();
    Key("F");
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(Notice(), "Not enough coins");
}

TEST_F(HotkeyMapTest, EscapeClosesTheTopPopupElseAsksToLeave) {
    HeroOnBoard();
    CloseShop();
    EXPECT_EQ(Run("click hud.traits"), "");
    engine::World::RunFrames(30);
    ASSERT_TRUE(Screen<UIActiveClassSpeciesInfo>()->IsShowing());
    Key("Escape");
    engine::World::RunFrames(30);
    EXPECT_FALSE(Screen<UIActiveClassSpeciesInfo>()->IsShowing());
    // One press does one thing: closing the trait panel must not also bring up the exit question.
    EXPECT_FALSE(Screen<UIExitPopup>()->IsShowing());
    Key("Escape");
    engine::World::RunFrames(30);
    EXPECT_TRUE(Screen<UIExitPopup>()->IsShowing());
    Key("Escape");
    engine::World::RunFrames(30);
    EXPECT_FALSE(Screen<UIExitPopup>()->IsShowing());
}

// The debug keys belong to the debug toggle; without it a player's keystroke changes nothing.
TEST_F(HotkeyMapTest, DebugKeysActOnlyWithTheDebugToggleOn) {
    HeroOnBoard();
    CloseShop();
    // Without the toggle these keys must leave the phase and both round counters as they were.
    for (const char* k : {"W", "B", "P", "X", "1", "2", "R"}) Key(k);
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare);
    EXPECT_EQ(battle->RoundWin(), 0);
    EXPECT_EQ(battle->RoundLose(), 0);

    EXPECT_EQ(Run("click hud.debug"), "");
    int level = ExpCalculator::Level(), exp = ExpCalculator::currentExp;
    Key("Space");
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare) << "Space is the debug experience key now";
    // Either value may show the gain, since reaching a new level can lower the experience within
    // it.
    EXPECT_TRUE(ExpCalculator::Level() > level || ExpCalculator::currentExp > exp);
    Key("1");
    EXPECT_EQ(battle->RoundWin(), 1);
    Key("W");
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Waiting);
}

// 1, 2 and 4 set the battle speed where the speed button could be pressed; with the debug
// toggle on, 1 and 2 are the debug keys again and leave the speed alone.
TEST_F(HotkeyMapTest, DigitKeysSetTheBattleSpeedWhereTheSpeedButtonIsReachable) {
    CloseShop();
    engine::World::RunFrames(20);
    Key("4");
    EXPECT_EQ(BattleSpeed::Current(), 4);
    Key("2");
    EXPECT_EQ(BattleSpeed::Current(), 2);
    // The speed in use and the remembered one are separate values, and a key has to update both.
    EXPECT_EQ(BattleSpeed::Stored(), 2) << "the choice is remembered like the button's";

    EXPECT_EQ(Run("click hud.back"), "");
    engine::World::RunFrames(20);
    Key("1");
    EXPECT_EQ(BattleSpeed::Current(), 2) << "covered by the exit question";
    EXPECT_EQ(Run("click exit.no"), "");
    engine::World::RunFrames(20);
    Key("1");
    EXPECT_EQ(BattleSpeed::Current(), 1);

    EXPECT_EQ(Run("click hud.debug"), "");
    // The key now reaches the debug action instead: a round is lost and the speed stays at 1. The
    // 4 further down has no debug meaning here, so it still sets the speed.
    Key("2");
    EXPECT_EQ(BattleSpeed::Current(), 1);
    EXPECT_EQ(battle->RoundLose(), 1) << "2 loses a round while the debug toggle is on";
    Key("4");
    EXPECT_EQ(BattleSpeed::Current(), 4);
    // The three keys share one button, so its label lists them together.
    EXPECT_EQ(HotkeyMap::KeyFor("hud.speed"), "1/2/4");
}
