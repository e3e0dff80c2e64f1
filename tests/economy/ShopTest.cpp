/*
 * Plays the shop inside a real match scene, mostly through console clicks and in places by calling
 * the cards directly. Coins sit in the battle, offers on the five cards and bought heroes on the
 * bench, so a test sets the coins, acts and then reads those three places. Purchases and the shop
 * strip are animated, which is why frames are run before some checks. Entering the Prepare status
 * is what brings new offers.
 */
#include <gtest/gtest.h>

#include "economy/ShopText.h"
#include "economy/SlotHero.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/EventHandler.h"
#include "economy/ShopFixture.h"
#include "services/VideoAds.h"
#include "ui/UITextNotification.h"

namespace {

using ct::test::ShopFixture;

class ShopTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Brings the match to its first prepare phase and lets the shop slide in, so a test body
        // starts with bench, shop and sell set.
        Start();
    }
    // An empty card counts as a mismatch, and it is tested first so that its offered type is not
    // consulted.
    bool AllOffered(HeroType type) const {
        for (UISlotHero* s : shop->Slots())
            if (s->IsSlotEmpty() || s->HeroTypeOffered() != type) return false;
        return true;
    }
    // Gives an empty string when no notification is showing, so a caller can compare the text
    // without a null check.
    std::string Notice() {
        UITextNotification* note = battle->TextNotification();
        return note && note->IsShowing() ? note->ShownText() : std::string();
    }
};

TEST_F(ShopTest, PreparePhaseOpensTheShopWithFiveRankOneOffersAtLevelOne) {
    EXPECT_TRUE(shop->IsShown());
    ASSERT_EQ(shop->Slots().size(), 5u);
    for (UISlotHero* s : shop->Slots()) {
        ASSERT_FALSE(s->IsSlotEmpty());
        EXPECT_EQ(s->HeroData()->Rank(), 1);
    }
}

// A click at any moment of the strip's slide is either acted on or fails saying why; it is
// never lost in silence, and a refused one costs nothing.
TEST_F(ShopTest, AClickWhileTheShopSlidesInIsTakenOrRefusedWithAReason) {
    // The fixture allows 15 frames for the slide, so 0 to 14 covers the moments before that.
    // Closing and waiting 30 frames first gives each pass a settled, closed shop to reopen.
    for (int frames = 0; frames <= 14; ++frames) {
        SCOPED_TRACE(frames);
        EXPECT_EQ(Run("click shop.close"), "");
        engine::World::RunFrames(30);
        EXPECT_EQ(Run("click hud.shop"), "");
        engine::World::RunFrames(frames);
        battle->SetCoin(5);
        const std::string error = Run("click shop.reroll");  // 2 coins each time it is taken
        if (error.empty()) {
            EXPECT_EQ(battle->Coin(), 3) << "a click reported as done must have re-rolled";
        } else {
            EXPECT_NE(error.find("is in motion"), std::string::npos) << error;
            EXPECT_EQ(battle->Coin(), 5);
        }
    }
}

TEST_F(ShopTest, PaidRerollNeedsTwoCoins) {
    // Identical cards make a re-roll visible: untouched offers still pass AllOffered, while fresh
    // ones almost surely fail it.
    OfferOnly(HeroType::Wolf);
    battle->SetCoin(1);
    engine::LogCapture log;
    EXPECT_EQ(Run("click shop.reroll"), "");
    EXPECT_EQ(battle->Coin(), 1);
    EXPECT_TRUE(AllOffered(HeroType::Wolf));
    EXPECT_EQ(log.Count("notification: Not enough coins to renew hero"), 1u);
    EXPECT_EQ(Notice(), "Not enough coins to renew hero");

    battle->SetCoin(2);
    EXPECT_EQ(Run("click shop.reroll"), "");
    EXPECT_EQ(battle->Coin(), 0);
    EXPECT_FALSE(AllOffered(HeroType::Wolf));  // five Wolves in a row: (1/11)^5
}

TEST_F(ShopTest, LockKeepsUnboughtOffersIntoTheNextPrepare) {
    struct Case {
        const char* name;
        bool lock;
        int buy;
        bool keeps;
    };
    // With three of five bought, the lock keeps the remaining two. With all five bought it has
    // nothing to keep, so the shop fills up as if unlocked.
    const Case cases[] = {{"unlocked", false, 3, false}, {"locked, two left", true, 3, true}, {"locked, all bought", true, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferOnly(HeroType::Wolf);
        // The button toggles, so it is clicked only when the present state differs from the one
        // the case wants.
        if (shop->IsLock() != c.lock) {
            EXPECT_EQ(Run("click shop.lock"), "");
        }
        EXPECT_EQ(shop->IsLock(), c.lock);
        // A Wolf costs 1 coin, so this pays for exactly the purchases below.
        battle->SetCoin(c.buy);
        for (int i = 1; i <= c.buy; ++i) EXPECT_EQ(Run("click shop.buy." + std::to_string(i)), "");
        engine::World::RunFrames(15);
        battle->SetStatusBattle(StatusBattle::Prepare);
        int left = 0;
        for (UISlotHero* s : shop->Slots()) left += s->IsSlotEmpty() ? 0 : 1;
        if (c.keeps) {
            EXPECT_EQ(left, 5 - c.buy);
            for (UISlotHero* s : shop->Slots())
                if (!s->IsSlotEmpty()) {
                    EXPECT_EQ(s->HeroTypeOffered(), HeroType::Wolf);
                }
        } else {
            EXPECT_EQ(left, 5);
            EXPECT_FALSE(AllOffered(HeroType::Wolf));
        }
        // Clear the bench for the next case.
        for (SlotHero* s : bench->Slots())
            if (Hero* h = s->Hero()) EventHandler::OnSellSucess(h);
        engine::World::RunFrame();
    }
}

TEST_F(ShopTest, BuyingTakesThePriceOrShowsWhyNot) {
    const HeroType type = HeroType::Gargoyle;  // price 2
    OfferOnly(type);
    // One coin short of the price: the coin, the card and the bench must stay as they were. Bench
    // slots count from 1, while the Slots() vector of the shop counts from 0.
    battle->SetCoin(1);
    EXPECT_EQ(Run("click shop.buy.1"), "");
    EXPECT_EQ(battle->Coin(), 1);
    EXPECT_EQ(bench->GetEmptySlot(), 1);
    EXPECT_FALSE(shop->Slots()[0]->IsSlotEmpty());
    EXPECT_EQ(Notice(), "Not enough coins");

    battle->SetCoin(2);
    EXPECT_EQ(Run("click shop.buy.1"), "");
    EXPECT_EQ(battle->Coin(), 0);
    ASSERT_TRUE(bench->GetSlot(1)->Hero());
    EXPECT_EQ(bench->GetSlot(1)->Hero()->HeroType(), type);
    EXPECT_EQ(bench->GetSlot(1)->Hero()->Level(), 1);
    EXPECT_EQ(bench->GetSlot(1)->Type(), SlotHeroType::HasPlayer);
    // The hero is on the bench straight after the click, but the card is checked only once the
    // purchase animation has had its frames. Its button is hidden by then, so a further click
    // reports an error.
    engine::World::RunFrames(15);
    EXPECT_TRUE(shop->Slots()[0]->IsSlotEmpty());
    EXPECT_EQ(Run("click shop.buy.1"), "button 'shop.buy.1' is hidden");
}

TEST_F(ShopTest, AFullBenchRefusesEvenWithCoinsAndADoubleClickBuysOnce) {
    OfferOnly(HeroType::Wolf);
    battle->SetCoin(10);
    // Calling the handler directly puts both presses in the same frame. Only the first may charge,
    // which takes 10 coins to 9 and fills one bench slot.
    shop->Slots()[0]->BuyClicked();
    shop->Slots()[0]->BuyClicked();  // while the purchase animation runs
    EXPECT_EQ(battle->Coin(), 9);
    EXPECT_EQ(bench->GetEmptySlot(), 2);
    // Four more purchases bring the bench to five heroes, which fills it.
    for (int i = 2; i <= 5; ++i) shop->Slots()[i - 1]->BuyClicked();
    EXPECT_TRUE(bench->IsFull());
    engine::World::RunFrames(15);
    battle->SetStatusBattle(StatusBattle::Prepare);  // new offers
    battle->SetCoin(10);
    EXPECT_EQ(Run("click shop.buy.1"), "");
    EXPECT_EQ(battle->Coin(), 10);
    EXPECT_FALSE(shop->Slots()[0]->IsSlotEmpty());
    EXPECT_EQ(Notice(), "Not enough space");
}

TEST_F(ShopTest, AnAdvertGivesOneFreeRollHalfARealSecondLaterEvenWhilePaused) {
    OfferOnly(HeroType::Wolf);
    battle->SetCoin(0);
    EXPECT_TRUE(shop->AdButtonShown());
    battle->SetIsPauseGame(true);
    // Raising the event by hand takes the place of watching an advert to its end.
    VideoAds::Instance()->onFinished.Raise();
    EXPECT_TRUE(shop->IsViewedAds());
    EXPECT_FALSE(shop->AdButtonShown());
    // The delay has to run on real time because the game is paused. 25 frames fall short of the
    // half second and 35 in total pass it; the coins stay at 0 because the roll is free.
    engine::World::RunFrames(25);
    EXPECT_TRUE(AllOffered(HeroType::Wolf));
    engine::World::RunFrames(10);
    EXPECT_FALSE(AllOffered(HeroType::Wolf));
    EXPECT_EQ(battle->Coin(), 0);
    battle->SetIsPauseGame(false);

    // Reopened in the same round the button stays away; it comes back after the next waiting phase.
    shop->Show(false);
    shop->Show(true);
    EXPECT_FALSE(shop->AdButtonShown());
    VideoAds::Instance()->onFailed.Raise();
    EXPECT_EQ(Notice(), "Ads is not available");
    // Going through Waiting matters: merely reopening the shop, as above, does not bring the
    // button back.
    battle->SetStatusBattle(StatusBattle::Waiting);
    battle->SetStatusBattle(StatusBattle::Prepare);
    EXPECT_TRUE(shop->AdButtonShown());
}

TEST_F(ShopTest, CardsShowTheOffer) {
    const HeroConfig* queen = content->Heroes()->GetDataByID(HeroType::DarkEvilQueen);
    UISlotHero* card = shop->Slots()[2];
    card->Spawn(queen, 1);
    // The label puts the two parts of the species on separate lines.
    EXPECT_EQ(card->textSpecies->text(), "NightMare\nQueen");
    EXPECT_EQ(card->textClass->text(), "Warlock");
    EXPECT_EQ(card->textPrice->text(), std::to_string(queen->PriceBuy()));
    EXPECT_EQ(card->textName->text(), queen->HeroName());
    ASSERT_TRUE(card->ModelHero());
    engine::GameObject* first = card->ModelHero();
    card->Spawn(queen, 1);
    engine::World::RunFrame();
    EXPECT_NE(card->ModelHero(), first);  // a new offer replaces the model
}

TEST_F(ShopTest, TestPanelFillsByRankWithoutCharging) {
    battle->SetCoin(0);
    shop->RandomeRank(4);
    for (UISlotHero* s : shop->Slots()) EXPECT_EQ(s->HeroData()->Rank(), 4);
    shop->RandomeSpecs(SpeciesHero::NightMare_Queen);
    for (UISlotHero* s : shop->Slots()) EXPECT_EQ(s->HeroData()->Species(), SpeciesHero::NightMare_Queen);
    // Starting from 0 coins, the 10 read afterwards is AddCoin's alone, so neither fill has
    // charged or paid anything.
    shop->AddCoin();
    EXPECT_EQ(battle->Coin(), 10);
}

}  // namespace
