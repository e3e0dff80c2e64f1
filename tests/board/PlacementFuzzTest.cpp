/*
 * Plays seeded random touches on a match and checks after each one that heroes are neither lost,
 * doubled nor misplaced. Heroes are bought and the shop closed before the touches start. Console
 * commands then drive the touch code, frames advance, and CheckPlaces compares the views that must
 * agree: bench slots, cells, the board list and the heroes' own home data. Worth guards the number
 * of copies across merges. A fixed scenario pins the delay between a third copy's drop and its
 * merge.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "economy/ShopFixture.h"
#include "engine/core/Rng.h"

namespace {

using ct::test::ShopFixture;

class PlacementFuzzTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
    }

    /// Every player hero stands in exactly one place: one bench slot, or one cell and the board
    /// list; slots and cells claim only heroes that stand there. Returns what is wrong, or "".
    std::string CheckPlaces() const {
        std::map<Hero*, int> claims;
        for (SlotHero* s : bench->Slots()) {
            Hero* h = s->Hero();
            if ((s->Type() == SlotHeroType::HasPlayer) != (h != nullptr)) return "slot " + std::to_string(s->SlotID()) + " type and hero disagree";
            if (!h) continue;
            if (h->IsOnBoard()) return "slot " + std::to_string(s->SlotID()) + " holds a board hero";
            if (h->SlotHeroID() != s->SlotID()) return "slot " + std::to_string(s->SlotID()) + " holds a hero of another slot";
            ++claims[h];
        }
        for (auto& row : board->CellPoints())
            for (auto& ref : row) {
                CellPoint* c = ref.Get();
                Hero* h = c->Hero();
                if (c->IsHasPlayer() != (h != nullptr)) return "cell " + c->transform()->gameObject()->Name() + " state and hero disagree";
                if (!h) continue;
                if (!h->IsOnBoard() || h->Node() != c->Node()) return "a cell claims a hero whose home is elsewhere";
                ++claims[h];
            }
        std::set<Hero*> listed;
        for (auto& r : battle->HeroOnBoard()) {
            if (!r) return "the board list holds a dead hero";
            if (!listed.insert(r.Get()).second) return "the board list holds a hero twice";
        }
        for (Hero* h : engine::FindObjectsOfType<Hero>()) {
            if (h->Side() != EntityType::Player) continue;
            // `claims[h]` creates a zero for a hero that no slot or cell named, so a lost hero is
            // reported as being in 0 places.
            if (claims[h] != 1) return std::string(ToString(h->HeroType())) + " is in " + std::to_string(claims[h]) + " places";
            if (h->IsOnBoard() != (listed.count(h) == 1)) return "board flag and board list disagree";
        }
        // Covers claimed heroes that the loop above skipped, such as those not on the player's
        // side.
        for (auto& [h, n] : claims)
            if (n != 1) return "a hero is claimed twice";
        return "";
    }

    /// Copies in level-1 units: merges keep it, nothing else may change it.
    static int Worth() {
        int worth = 0;
        for (Hero* h : engine::FindObjectsOfType<Hero>())
            if (h->Side() == EntityType::Player) worth += h->Level() == 1 ? 1 : h->Level() == 2 ? 3 : 9;
        return worth;
    }
};

TEST_F(PlacementFuzzTest, ThreeBoughtCopiesDraggedOntoTheBoardMergeThreeTenthsOfASecondAfterTheThirdDrop) {
    for (int i = 0; i < 3; ++i) Buy(HeroType::Wolf);
    CloseShop();
    EXPECT_EQ(Run("drag slot:1 cell:0,0"), "");
    EXPECT_EQ(Run("drag slot:2 cell:0,1"), "");
    EXPECT_EQ(Run("drag slot:3 cell:1,0"), "");
    EXPECT_EQ(battle->LengthHero(), 3);
    // The third drop starts the clock: at 0.25 s the three copies still stand, and 0.05 s more
    // reaches 0.3 s and leaves one.
    EXPECT_EQ(Run("wait 0.25"), "");
    EXPECT_EQ(battle->LengthHero(), 3);
    EXPECT_EQ(Run("wait 0.05"), "");
    ASSERT_EQ(battle->LengthHero(), 1);
    Hero* merged = battle->HeroOnBoard()[0].Get();
    EXPECT_EQ(merged->Level(), 2);
    EXPECT_EQ(merged->Node(), (engine::Vector2Int{1, 0}));  // the copy placed last stays
    EXPECT_EQ(Run("wait 0.4"), "");
    nlohmann::ordered_json dump = console->Dump();
    int level2 = 0;
    for (auto& unit : dump["board"]) level2 += unit["type"] == "Wolf" && unit["level"] == 2 ? 1 : 0;
    EXPECT_EQ(level2, 1);
    EXPECT_EQ(dump["board"].size(), 1u);
    EXPECT_EQ(dump["bench"], nlohmann::ordered_json::parse("[null,null,null,null,null]"));
    EXPECT_EQ(CheckPlaces(), "");
}

TEST_F(PlacementFuzzTest, RandomTouchesNeverLoseDuplicateOrMisplaceAHero) {
    const HeroType types[] = {HeroType::Wolf, HeroType::Wolf, HeroType::JungleTroll, HeroType::Wolf, HeroType::Vulture};
    for (HeroType t : types) Buy(t);
    CloseShop();
    const int worth = Worth();
    // The fixed seed lets a failure at a given action index be repeated. Range excludes its upper
    // bound, so Range(1, 6) yields slots 1 to 5 and Range(0, 6) can index the six entries of
    // `misc`.
    engine::Rng rng(7);
    auto target = [&]() -> std::string {
        switch (rng.Range(0, 6)) {
            case 0:
            case 1: return Slot(rng.Range(1, 6));
            case 2:
            case 3: return Cell(rng.Range(0, 5), rng.Range(0, 8));  // player rows and the first enemy row
            case 4: return Cell(rng.Range(0, 8), rng.Range(0, 8));
            default: {
                // Between cells, off the board, or over the interface.
                const char* misc[] = {"world:0.5,0.5", "world:-6,0", "world:0,-7", "screen:640,680", "screen:150,360", "crystal"};
                return misc[rng.Range(0, 6)];
            }
        }
    };
    constexpr int kActions = 1500;
    std::set<std::string> boards;  // distinct line-ups seen, so the walk really moved heroes
    for (int i = 0; i < kActions; ++i) {
        std::string action;
        // Half of the draws are full drags; the rest are lone presses, moves, releases, taps and
        // closes, so a press may stay unreleased while other touches follow.
        switch (rng.Range(0, 10)) {
            case 0: action = "tap " + target(); break;
            case 1: action = "press " + target(); break;
            case 2: action = "move " + target(); break;
            case 3: action = "release " + target(); break;
            case 4: action = "click sell.close"; break;
            default: action = "drag " + target() + " " + target(); break;
        }
        console->Execute(action);  // a refused click (popup closed) is part of the game
        // One time in three 36 frames pass, otherwise a single one, so actions also land while a
        // merge is still pending.
        engine::World::RunFrames(rng.Range(0, 3) == 0 ? 36 : 1);
        const std::string problem = CheckPlaces();
        ASSERT_EQ(problem, "") << "after action " << i << ": " << action;
        std::string lineUp;
        for (auto& r : battle->HeroOnBoard()) lineUp += std::to_string(r->Node().x) + std::to_string(r->Node().y) + ",";
        boards.insert(lineUp);
    }
    // Lets go of a hero that may still be held, off the board so that it goes home; the frames let
    // pending merges finish before the final totals.
    console->Execute("release world:-6,0");
    engine::World::RunFrames(40);
    EXPECT_EQ(CheckPlaces(), "");
    EXPECT_EQ(Worth(), worth);
    EXPECT_GT(boards.size(), 20u);
}

}  // namespace
