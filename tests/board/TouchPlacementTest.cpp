/*
 * Drives the prepare phase through scripted touches: heroes are dragged between bench and board,
 * swapped, merged, sold or refused. `Run` executes a console command and returns an empty string
 * when the command was accepted, which does not say whether a hero moved, so the tests then read
 * the slots, cells, board list and popup. Occupancy is checked right after a drop, while displaced
 * heroes, merges and sales get extra frames first. The last part tests the touch dispatcher alone,
 * with logging listeners in place of the game's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/CellSelected.h"
#include "board/SelectedHelper.h"
#include "board/TouchManager.h"
#include "economy/CoinCalculator.h"
#include "economy/ShopFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using ct::test::ShopFixture;

/// A match in its prepare phase with the shop closed and some heroes bought.
class TouchPlacementTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
    }
    CellPoint* CellAt(int x, int y) const { return board->GetCellPoint({x, y}); }
    // Searches the battle's list by identity. The list and Hero::IsOnBoard are separate records,
    // so the tests check both.
    bool OnBoard(Hero* h) const {
        for (auto& r : battle->HeroOnBoard())
            if (r.Get() == h) return true;
        return false;
    }
};

TEST_F(TouchPlacementTest, BenchDragsMoveAndSwapHeroesBetweenSlots) {
    Hero* wolf = Buy(HeroType::Wolf);
    Hero* troll = Buy(HeroType::JungleTroll);
    CloseShop();
    ASSERT_TRUE(wolf && troll);
    EXPECT_EQ(Run("drag slot:1 slot:2"), "");
    EXPECT_EQ(bench->GetSlot(1)->Hero(), troll);
    EXPECT_EQ(bench->GetSlot(2)->Hero(), wolf);
    EXPECT_EQ(wolf->SlotHeroID(), 2);
    EXPECT_EQ(troll->SlotHeroID(), 1);
    // Slot 5 is empty, so this is a move and not a swap: slot 2 must be freed and show white,
    // while slot 5 shows red.
    EXPECT_EQ(Run("drag slot:2 slot:5"), "");
    EXPECT_EQ(bench->GetSlot(5)->Hero(), wolf);
    EXPECT_EQ(bench->GetSlot(2)->Type(), SlotHeroType::Empty);
    EXPECT_EQ(bench->GetSlot(2)->Tint(), engine::Color::FromBytes(255, 255, 255));
    EXPECT_EQ(bench->GetSlot(5)->Tint(), engine::Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(battle->HeroSelected());
}

TEST_F(TouchPlacementTest, DropsOnTheBoardPlaceSwapAndSendBack) {
    Hero* wolf = Buy(HeroType::Wolf);
    Hero* troll = Buy(HeroType::JungleTroll);
    CloseShop();
    // Bench to an empty player cell: placed, the slot freed, the board list grows.
    EXPECT_EQ(Run("drag slot:1 " + Cell(0, 2)), "");
    EXPECT_TRUE(wolf->IsOnBoard());
    EXPECT_TRUE(OnBoard(wolf));
    EXPECT_EQ(CellAt(0, 2)->Hero(), wolf);
    EXPECT_EQ(CellAt(0, 2)->State(), CellPointState::HasPlayer);
    EXPECT_EQ(bench->GetSlot(1)->Type(), SlotHeroType::Empty);
    // Board to board, empty cell: the old cell is freed.
    EXPECT_EQ(Run("drag " + Cell(0, 2) + " " + Cell(3, 5)), "");
    EXPECT_EQ(CellAt(3, 5)->Hero(), wolf);
    EXPECT_TRUE(CellAt(0, 2)->IsEmpty());
    EXPECT_EQ(wolf->Node(), (engine::Vector2Int{3, 5}));
    // Bench onto the occupied cell: the board hero goes to the bench slot the new one left.
    EXPECT_EQ(Run("drag slot:2 " + Cell(3, 5)), "");
    EXPECT_EQ(CellAt(3, 5)->Hero(), troll);
    EXPECT_TRUE(OnBoard(troll));
    EXPECT_FALSE(OnBoard(wolf));
    EXPECT_EQ(bench->GetSlot(2)->Hero(), wolf);
    EXPECT_FALSE(wolf->IsOnBoard());
    // Board to board, occupied: the two swap cells.
    EXPECT_EQ(Run("drag slot:2 " + Cell(1, 1)), "");
    EXPECT_EQ(Run("drag " + Cell(1, 1) + " " + Cell(3, 5)), "");
    EXPECT_EQ(CellAt(3, 5)->Hero(), wolf);
    EXPECT_EQ(CellAt(1, 1)->Hero(), troll);
    EXPECT_EQ(troll->Node(), (engine::Vector2Int{1, 1}));
    // The cells have already changed owner, but the displaced troll's position is compared only
    // after 40 frames have let it arrive.
    engine::World::RunFrames(40);
    EXPECT_NEAR(troll->transform()->position().x, CellAt(1, 1)->transform()->position().x, 1e-4f);
    // Enemy row, off the board: the hero goes back where it stood, nothing changes.
    for (const char* target : {"cell:4,5", "cell:7,0", "world:-9,2"}) {
        // Rows 4 and 7 belong to the enemy and the world point lies outside the grid. No extra
        // frames are run here, so the wolf must be back in place when the drag command returns.
        SCOPED_TRACE(target);
        EXPECT_EQ(Run("drag " + Cell(3, 5) + " " + target), "");
        EXPECT_EQ(CellAt(3, 5)->Hero(), wolf);
        EXPECT_EQ(wolf->Node(), (engine::Vector2Int{3, 5}));
        EXPECT_NEAR(wolf->transform()->position().z, CellAt(3, 5)->transform()->position().z, 1e-4f);
        EXPECT_FALSE(battle->HeroSelected());
    }
    EXPECT_EQ(battle->LengthHero(), 2);
}

TEST_F(TouchPlacementTest, BoardHeroDroppedOnAnOccupiedSlotSwapsAndCanCompleteAMerge) {
    Hero* a = Buy(HeroType::Wolf);
    Hero* b = Buy(HeroType::Wolf);
    Hero* troll = Buy(HeroType::JungleTroll);
    // This Wolf is bought after the troll, so it waits in slot 4 while slots 1 to 3 are emptied
    // onto row 0.
    Hero* c = Buy(HeroType::Wolf);
    CloseShop();
    EXPECT_EQ(Run("drag slot:1 " + Cell(0, 0)), "");
    EXPECT_EQ(Run("drag slot:2 " + Cell(0, 1)), "");
    EXPECT_EQ(Run("drag slot:3 " + Cell(0, 2)), "");
    // The troll leaves for slot 4 and the third Wolf takes its cell: three Wolves merge.
    EXPECT_EQ(Run("drag " + Cell(0, 2) + " slot:4"), "");
    EXPECT_EQ(bench->GetSlot(4)->Hero(), troll);
    EXPECT_FALSE(troll->IsOnBoard());
    EXPECT_EQ(CellAt(0, 2)->Hero(), c);
    // The merge destroys two copies. A Ref tests false once its object is gone, while the raw
    // pointers `a` and `b` must not be used after the frames run; `c` is read only after `rc` is
    // confirmed.
    engine::Ref<Hero> ra = a, rb = b, rc = c;
    engine::World::RunFrames(40);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    ASSERT_TRUE(rc);
    EXPECT_EQ(c->Level(), 2);
    EXPECT_EQ(battle->LengthHero(), 1);
    EXPECT_TRUE(CellAt(0, 0)->IsEmpty());
    EXPECT_EQ(CellAt(0, 2)->Hero(), c);
}

TEST_F(TouchPlacementTest, TapsOpenTheSellPopupAndTheSellButtonPaysThePartsPrice) {
    Hero* wolf = Buy(HeroType::Wolf);
    Hero* gargoyle = Buy(HeroType::Gargoyle);  // price 2
    CloseShop();
    EXPECT_EQ(Run("drag slot:2 " + Cell(2, 3)), "");
    // Sets the level directly, with no merge, so one copy is enough: price 2 at level 2 sells for
    // 4.
    gargoyle->SetLevel(2);
    EXPECT_EQ(Run("tap slot:1"), "");
    EXPECT_TRUE(sell->IsShown());
    EXPECT_EQ(sell->ShownHero(), wolf);
    EXPECT_EQ(bench->GetSlot(1)->Hero(), wolf);
    engine::World::RunFrames(15);
    EXPECT_EQ(sell->textPriceSell->text(), "1");
    // With the balance at zero, the coins after the sale are exactly the payout: 1 for the wolf,
    // then 1 + 4 once the gargoyle is sold.
    battle->SetCoin(0);
    EXPECT_EQ(Run("click sell.sell"), "");
    engine::World::RunFrame();
    EXPECT_EQ(battle->Coin(), 1);
    EXPECT_EQ(bench->GetSlot(1)->Type(), SlotHeroType::Empty);
    EXPECT_FALSE(sell->IsShown());

    EXPECT_EQ(Run("tap " + Cell(2, 3)), "");
    EXPECT_EQ(sell->ShownHero(), gargoyle);
    EXPECT_EQ(CellAt(2, 3)->Hero(), gargoyle);
    engine::World::RunFrames(15);
    EXPECT_EQ(sell->textPriceSell->text(), std::to_string(CoinCalculator::SellCalculator(2, 2)));
    EXPECT_EQ(Run("click sell.sell"), "");
    engine::World::RunFrame();
    EXPECT_EQ(battle->Coin(), 1 + 4);
    EXPECT_TRUE(CellAt(2, 3)->IsEmpty());
    EXPECT_EQ(battle->LengthHero(), 0);
    // A press on an empty cell of the scene closes the popup again.
    EXPECT_EQ(Run("tap slot:2"), "");
    EXPECT_FALSE(sell->IsShown());
}

TEST_F(TouchPlacementTest, OutsideThePreparePhaseNothingIsPickedUp) {
    Hero* wolf = Buy(HeroType::Wolf);
    Hero* troll = Buy(HeroType::JungleTroll);
    CloseShop();
    EXPECT_EQ(Run("drag slot:1 " + Cell(0, 0)), "");
    // The wolf left slot 1 empty, so the troll moves there; this also shows that drags work before
    // the phase changes.
    EXPECT_EQ(Run("drag slot:2 slot:1"), "");
    battle->SetStatusBattle(StatusBattle::Battle);
    // These drags return an empty string as well, because the touches are delivered; only the
    // unchanged slot and cells show that they were ignored.
    EXPECT_EQ(Run("drag slot:1 " + Cell(1, 1)), "");
    EXPECT_EQ(Run("drag " + Cell(0, 0) + " " + Cell(1, 1)), "");
    EXPECT_EQ(bench->GetSlot(1)->Hero(), troll);
    EXPECT_EQ(CellAt(0, 0)->Hero(), wolf);
    EXPECT_TRUE(CellAt(1, 1)->IsEmpty());
    EXPECT_FALSE(battle->HeroSelected());
}

TEST_F(TouchPlacementTest, PressesInReadyAndOnTheEnemyRowsPickNothingUp) {
    Hero* wolf = Buy(HeroType::Wolf);
    Hero* troll = Buy(HeroType::JungleTroll);
    CloseShop();
    EXPECT_EQ(Run("drag slot:1 " + Cell(0, 0)), "");
    ASSERT_EQ(CellAt(0, 0)->Hero(), wolf);
    // A hero standing on an enemy row (as a wave entry would): not the player's to move.
    Hero* stray = PlaceHero(HeroType::Wolf, 1, {4, 3});
    EXPECT_EQ(Run("press " + Cell(4, 3)), "");
    EXPECT_FALSE(battle->HeroSelected());
    EXPECT_EQ(Run("release " + Cell(4, 3)), "");
    EXPECT_EQ(CellAt(4, 3)->Hero(), stray);

    battle->SetStatusBattle(StatusBattle::Ready);
    engine::World::RunFrame();
    // Tries one hero on the board and one on the bench. Each gets a whole press, move and release,
    // so a pickup that came late, during the move, would change the cells checked below.
    for (const std::string& from : {Cell(0, 0), Slot(2)}) {
        EXPECT_EQ(Run("press " + from), "");
        EXPECT_FALSE(battle->HeroSelected()) << from;
        EXPECT_EQ(Run("move " + Cell(1, 1)), "");
        EXPECT_EQ(Run("release " + Cell(1, 1)), "");
    }
    EXPECT_EQ(CellAt(0, 0)->Hero(), wolf);
    EXPECT_EQ(bench->GetSlot(2)->Hero(), troll);
    EXPECT_TRUE(CellAt(1, 1)->IsEmpty());
    EXPECT_FALSE(sell->IsShown());
}

TEST_F(TouchPlacementTest, CellMarkerShowsTheAllowedLookOnPlayerRowsAndTheForbiddenOneAbove) {
    Hero* wolf = Buy(HeroType::Wolf);
    CloseShop();
    CellSelected* marker = SelectedHelper::CellSelected();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->IsShown());
    // The hero stays held through the whole loop below, as no release is sent until the end; the
    // marker follows it from cell to cell.
    EXPECT_EQ(Run("press slot:1"), "");
    struct Case {
        int row;
        bool allowed;
    } cases[] = {{0, true}, {3, true}, {4, false}, {7, false}, {2, true}};
    // Filled in case order: entries 0 and 1 come from the allowed rows 0 and 3, entries 2 and 3
    // from the forbidden rows 4 and 7. The last case returns to row 2 to show that the look
    // switches back.
    std::vector<engine::Color> tints;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Run("move " + Cell(c.row, 5)), "");
        ASSERT_TRUE(marker->IsShown());
        EXPECT_EQ(marker->IsPlayerLook(), c.allowed);
        engine::GameObject* look = engine::GameObject::Find("CellSelectedSprite");
        ASSERT_NE(look, nullptr);
        const engine::Vector3 at = CellAt(c.row, 5)->transform()->position();
        EXPECT_NEAR(look->transform()->position().x, at.x, 1e-3f);
        EXPECT_NEAR(look->transform()->position().z, at.z, 1e-3f);
        tints.push_back(look->GetComponent<engine::SpriteRenderer>()->color());
    }
    EXPECT_EQ(tints[0], tints[1]);
    EXPECT_EQ(tints[2], tints[3]);
    EXPECT_NE(tints[0], tints[2]) << "the two looks differ";
    // Dropped on the forbidden look: back to the bench, and the marker goes.
    EXPECT_EQ(Run("move " + Cell(5, 5)), "");
    EXPECT_EQ(Run("release " + Cell(5, 5)), "");
    engine::World::RunFrame();
    EXPECT_EQ(bench->GetSlot(1)->Hero(), wolf);
    EXPECT_TRUE(CellAt(5, 5)->IsEmpty());
    EXPECT_FALSE(marker->IsShown());
}

TEST_F(TouchPlacementTest, ReleasingOverTheInterfaceSendsTheHeroBack) {
    Hero* wolf = Buy(HeroType::Wolf);
    CloseShop();
    EXPECT_EQ(Run("press slot:1"), "");
    EXPECT_EQ(battle->HeroSelected(), wolf);
    EXPECT_EQ(Run("move " + Cell(0, 0)), "");
    // The shop opens under the finger: its strip lies over the bottom of the screen.
    shop->Show(true);
    engine::World::RunFrames(15);
    // Console y counts from the top, so 660 of 720 is 60 pixels above the bottom edge. The release
    // lands on the shop's strip, and the hero must go home instead of being placed.
    EXPECT_EQ(Run("move screen:640,660"), "");
    EXPECT_EQ(Run("release screen:640,660"), "");
    EXPECT_FALSE(battle->HeroSelected());
    EXPECT_EQ(bench->GetSlot(1)->Hero(), wolf);
    EXPECT_FALSE(wolf->IsOnBoard());
    EXPECT_NEAR(wolf->transform()->position().x, bench->GetSlot(1)->transform()->position().x, 1e-4f);
}

TEST_F(TouchPlacementTest, ConsoleTargetsAreChecked) {
    // Rows run from 0 to 7 and bench slots from 1 to 5, so 8 and 6 are the first values out of
    // range.
    EXPECT_EQ(Run("tap cell:8,0"), "cell:8,0 is not on the board");
    EXPECT_EQ(Run("tap slot:6"), "slot:6 is not a bench slot");
    EXPECT_EQ(Run("tap screen:1300,10"), "screen:1300,10 is outside the 1280 x 720 frame");
    EXPECT_EQ(Run("tap screen:10,-1"), "screen:10,-1 is outside the 1280 x 720 frame");
    // Console pixels count from the top-left corner, engine pixels from the bottom-left.
    EXPECT_EQ(Run("press screen:100,20"), "");
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 100.f);
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, 700.f);
    EXPECT_EQ(Run("release screen:640,700"), "");
    EXPECT_EQ(Run("tap nowhere"), "unknown target 'nowhere' (cell:X,Y, slot:I, crystal, world:X,Z, screen:PX,PY)");
    EXPECT_EQ(Run("click shop.nothing"), "no button 'shop.nothing'");
}

// Listeners that log their calls, as scene components.
struct Recorder : engine::Behaviour, ITouchEventListener {
    // Points at the test's own vector, which has to outlive the touches; it must be set before the
    // first one because the callbacks do not check it.
    std::vector<int>* log = nullptr;
    // Logged as id on press and -id on release, so it must not be 0.
    int id = 0;
    bool OnTouchPressed(const engine::Vector3&) override { log->push_back(id); return false; }
    bool OnTouchMoved(const engine::Vector3&) override { return false; }
    void OnTouchReleased(const engine::Vector3&) override { log->push_back(-id); }
};

class TouchManagerTest : public ct::test::GameFixture {};

TEST_F(TouchManagerTest, ListenersRunByDescendingPriorityNewestFirstAndDeadOnesGetNothing) {
    // Input is global state: it is reset here and again at the end so that no touch carries over
    // between tests.
    engine::Input::Reset();
    engine::Input::Install();
    auto* cameraGo = engine::GameObject::Create("Camera");
    cameraGo->transform()->SetPosition({0.f, 10.f, 0.f});
    cameraGo->transform()->SetEulerAngles({90.f, 0.f, 0.f});
    cameraGo->AddComponent<engine::Camera>();
    std::vector<int> log;
    TouchManager* touch = TouchManager::Instance();
    touch->SetIsMutilListener(true);
    auto add = [&](int id, int priority) {
        auto* r = engine::GameObject::Create("L" + std::to_string(id))->AddComponent<Recorder>();
        r->log = &log;
        r->id = id;
        touch->AddEventListener(r, priority);
        return r;
    };
    add(1, 0);
    add(2, 3);
    add(3, 1);
    add(4, 1);
    Recorder* dead = add(5, 2);
    // Priority 2 would place listener 5 between 2 and 4, so a call to it would show in the log as
    // 5 or -5.
    engine::Object::Destroy(dead->gameObject());
    engine::ScriptInput::Tap({640.f, 360.f});
    // The tap spans two frames, press then release, and OnUpdate is called by hand after each so
    // that the manager reads that frame's input.
    for (int i = 0; i < 2; ++i) {
        engine::World::RunFrame();
        touch->OnUpdate();
    }
    // Priority 3 comes first, then the two at 1 with the later-added 4 ahead of 3, then priority
    // 0; the release follows the same order.
    EXPECT_EQ(log, (std::vector<int>{2, 4, 3, 1, -2, -4, -3, -1}));
    engine::Input::Reset();
}

}  // namespace
