#include <gtest/gtest.h>

#include "engine/render/Screen.h"

#include "engine/ui/Canvas.h"

#include <functional>
#include <sstream>

#include "economy/ShopFixture.h"
#include "economy/ExpCalculator.h"
#include "economy/UndoStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "match/GameStatics.h"
#include "ui/UITextNotification.h"

using ct::test::ShopFixture;

class UndoStackTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
        // The coins cover the purchases of a test. The merge test has three heroes standing on the
        // board at once, so experience is added one point at a time until the board takes at least
        // four.
        battle->SetCoin(30);
        while (battle->HeroInBoardMax() < 4) ExpCalculator::AddExp(1);
        undo = UndoStack::Live();
        ASSERT_NE(undo, nullptr);
    }

    /// Everything an undo must put back: coins, bench, board, offers and experience.
    std::string State() {
        std::ostringstream s;
        s << "coins " << battle->Coin() << " level " << ExpCalculator::Level() << " exp " << ExpCalculator::currentExp
          << "\nbench";
        for (SlotHero* slot : bench->Slots()) {
            Hero* h = slot->Hero();
            s << " " << (h ? std::string(ToString(h->HeroType())) + "/" + std::to_string(h->Level()) : "-");
        }
        s << "\nboard";
        for (auto& ref : battle->HeroOnBoard())
            if (Hero* h = ref.Get())
                s << " " << ToString(h->HeroType()) << "/" << h->Level() << "@" << h->Node().x << "," << h->Node().y;
        s << "\ncells";
        // Cells are read separately from the hero list above, so a cell still holding a hero that
        // has left the list shows up as a difference.
        for (const auto& row : board->CellPoints())
            for (const auto& cell : row)
                if (cell && cell->Hero()) s << " " << cell->Node().x << "," << cell->Node().y;
        s << "\nshop";
        // A bought card is marked, so an undone purchase must bring back both the hero on offer
        // and the chance to buy it.
        for (UISlotHero* offer : shop->Slots())
            s << " " << (offer->HeroData() ? std::string(ToString(offer->HeroData()->HeroID())) : "?")
              << (offer->IsSlotEmpty() ? "(bought)" : "");
        return s.str();
    }
    // The default of 20 exceeds the 15 frames that the fixture gives a purchase or the shop's
    // slide.
    void Frames(int n = 20) { engine::World::RunFrames(n); }
    /// Buys offer I at its price.
    void BuyOffer(int i) {
        EXPECT_EQ(Run("click shop.buy." + std::to_string(i)), "");
        Frames();
    }
    // The tap selects the hero and brings up the sell popup, which needs its frames before its
    // button can be clicked.
    void SellAt(const std::string& target) {
        EXPECT_EQ(Run("tap " + target), "");
        Frames();
        EXPECT_EQ(Run("click sell.sell"), "");
        Frames();
    }
    std::string Undo() {
        EXPECT_EQ(Run("click hud.undo"), "");
        Frames();
        return _lastMessage = LastNotice();
    }
    // Returns the text of the first notification showing, or an empty string if there is none.
    std::string LastNotice() {
        for (UITextNotification* n : engine::FindObjectsOfType<UITextNotification>())
            if (n->IsShowing()) return n->ShownText();
        return {};
    }

    UndoStack* undo = nullptr;
    std::string _lastMessage;
};

// Each kind of action, undone, leaves exactly the state it found.
TEST_F(UndoStackTest, UndoRestoresTheExactStateAfterEveryKindOfAction) {
    struct Case {
        const char* name;
        std::function<void()> before;  // not undone
        std::function<void()> action;
    };
    const Case cases[] = {
        {"buy onto the bench", nullptr, [this] { BuyOffer(2); }},
        {"buy, then place it on the board", nullptr,
         [this] {
             BuyOffer(3);
             CloseShop();
             EXPECT_EQ(Run("drag slot:1 cell:1,3"), "");
             Frames();
         }},
        {"sell from the bench", [this] { BuyOffer(1); CloseShop(); },
         [this] { SellAt("slot:1"); }},
        {"sell from the board",
         [this] {
             BuyOffer(4);
             CloseShop();
             EXPECT_EQ(Run("drag slot:1 cell:2,5"), "");
             Frames();
         },
         [this] { SellAt("cell:2,5"); }},
        // The board list decides who acts first: the hero comes back to its place in it, not last.
        {"sell the first of two board heroes",
         [this] {
             BuyOffer(1);
             BuyOffer(2);
             CloseShop();
             EXPECT_EQ(Run("drag slot:1 cell:1,2"), "");
             Frames();
             EXPECT_EQ(Run("drag slot:2 cell:2,4"), "");
             Frames();
         },
         [this] { SellAt("cell:1,2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStatics::ResetAll();
        SetUp();
        if (c.before) c.before();
        undo->Clear();
        const std::string before = State();
        c.action();
        ASSERT_NE(State(), before);
        EXPECT_EQ(Undo(), "");
        EXPECT_EQ(State(), before);
        EXPECT_EQ(undo->Count(), 0u);
    }
}

TEST_F(UndoStackTest, TwoActionsBackThenNothingToUndo) {
    const std::string start = State();
    BuyOffer(1);
    const std::string afterOne = State();
    BuyOffer(2);
    BuyOffer(3);  // the oldest of three is final
    // Takes back the purchases of offers 3 and 2. The first purchase was pushed out by the third,
    // so another undo finds nothing and the state stays at afterOne.
    Undo();
    Undo();
    EXPECT_EQ(State(), afterOne);
    EXPECT_NE(State(), start);
    EXPECT_EQ(Undo(), UndoStack::kNothing);
    EXPECT_EQ(State(), afterOne);
}

// Taking a sale back brings a new hero; the purchase before it must still be taken back too.
TEST_F(UndoStackTest, ASaleTakenBackLeavesItsPurchaseUndoable) {
    const std::string start = State();
    BuyOffer(1);
    CloseShop();
    SellAt("slot:1");
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(Undo(), "") << "the purchase of the hero that came back";
    EXPECT_EQ(State(), start);
}

// The match's messages are drawn: on the canvas of what they belong to, inside the screen.
TEST_F(UndoStackTest, ItsMessageIsDrawnOnTheMatchScreen) {
    EXPECT_EQ(Undo(), UndoStack::kNothing);
    UITextNotification* note = nullptr;
    for (UITextNotification* n : engine::FindObjectsOfType<UITextNotification>())
        if (n->IsShowing()) note = n;
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->GetComponentInParent<engine::Canvas>(), nullptr) << "under no canvas nothing draws it";
    const engine::Rect r = note->gameObject()->rectTransform()->WorldRect();
    EXPECT_GE(r.xMin(), 0.f);
    EXPECT_GE(r.yMin(), 0.f);
    EXPECT_LE(r.xMax(), static_cast<float>(engine::Screen::width()));
    EXPECT_LE(r.yMax(), static_cast<float>(engine::Screen::height()));
}

// The button wears the disabled look exactly while there is nothing to take back, and a press
// then still reaches the stack and says so.
TEST_F(UndoStackTest, ButtonLooksUnavailableWhileTheStackIsEmpty) {
    engine::Button* button = engine::EventSystem::FindButton("hud.undo");
    ASSERT_NE(button, nullptr);
    auto dimmed = [button] { return button->targetGraphic()->tint() == button->tints().disabled; };
    EXPECT_TRUE(dimmed()) << "a new phase has nothing to undo";
    BuyOffer(1);
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(Undo(), "");
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(Undo(), UndoStack::kNothing) << "still pressable";
    EXPECT_TRUE(button->IsInteractable());

    BuyOffer(2);
    BuyOffer(3);
    EXPECT_FALSE(dimmed());
    battle->SetStatusBattle(StatusBattle::Ready);
    EXPECT_TRUE(dimmed()) << "the end of the phase empties the stack";
}

TEST_F(UndoStackTest, RefusedAcrossAMergeAPhaseOrANewRoll) {
    // Three copies on the board merge; none of the purchases can be taken back after that.
    OfferOnly(HeroType::Wolf);
    BuyOffer(1);
    BuyOffer(2);
    BuyOffer(3);
    CloseShop();
    EXPECT_EQ(Run("drag slot:1 cell:1,1"), "");
    EXPECT_EQ(Run("drag slot:2 cell:1,2"), "");
    EXPECT_EQ(Run("drag slot:3 cell:1,3"), "");
    Frames(40);
    ASSERT_EQ(battle->LengthHero(), 1);
    const std::string merged = State();
    EXPECT_EQ(Undo(), UndoStack::kMerged);
    EXPECT_EQ(State(), merged);
    // The older purchases are refused the same way: the button says there is nothing left.
    engine::Button* button = engine::EventSystem::FindButton("hud.undo");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->targetGraphic()->tint(), button->tints().disabled);
    EXPECT_EQ(Undo(), UndoStack::kNothing);

    // Selling the merged hero is an action of its own, and comes back at level 2.
    undo->Clear();
    SellAt("cell:1,3");
    ASSERT_EQ(battle->LengthHero(), 0);
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(State(), merged);

    // A roll of the shop since the purchase: the offer bought is gone.
    shop->Show(true);
    Frames();
    BuyOffer(4);
    EXPECT_EQ(Run("click shop.reroll"), "");
    Frames();
    const std::string rolled = State();
    EXPECT_EQ(Undo(), UndoStack::kShopChanged);
    EXPECT_EQ(State(), rolled);

    // Nothing survives the end of the phase.
    BuyOffer(5);
    EXPECT_EQ(undo->Count(), 2u);
    battle->SetStatusBattle(StatusBattle::Ready);
    EXPECT_EQ(undo->Count(), 0u);
    EXPECT_EQ(UndoStack::Live()->Undo(), UndoStack::kNothing);
}
