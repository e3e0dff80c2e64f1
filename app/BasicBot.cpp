/*
 * Plays one prepare phase by scripted clicks and drags: it spends coins on heroes and experience,
 * merges copies, moves the strongest units onto the board and may sell one spare. Actions go out
 * as console commands, which the game may refuse, so the steps read heroes, coins and bench from
 * the battle again instead of passing results along. Strength ranks units for both placing and
 * selling, and FreeCell picks cells for both merging and placing. The order matters, because each
 * step works with the coins, bench and board the previous ones left.
 */
#include "BasicBot.h"

#include <algorithm>
#include <map>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "economy/BoardSlotHero.h"
#include "economy/ExpCalculator.h"
#include "economy/ExpConfig.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "heroes/Configs.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "match/BattleManager.h"
#include "presentation/ExtentionsMethod.h"
#include "scenes/MainGameScene.h"
#include "ui/UITopHud.h"

namespace ct {

namespace {

// Columns from the middle out, so a small line-up stands centred.
constexpr int kColumns[] = {3, 4, 2, 5, 1, 6, 0, 7};
constexpr int kFrontRow = Configs::CellDragMaxVertical;
constexpr int kBackRow = 1;

// A level outweighs nine ranks: level 2, rank 1, price 3 gives 213, while level 1, rank 3, price 5
// gives 135.
int Strength(const Hero* h) { return h->Level() * 100 + h->Rank() * 10 + h->PriceBuy(); }

/// A free player cell in the row the hero belongs to (else any free player cell), or none.
std::optional<engine::Vector2Int> FreeCell(HeroType type) {
    BoardManager* board = BoardManager::instance();
    if (!board) return std::nullopt;
    const int preferred = ExtentionsMethod::IsAir(type) ? kBackRow : kFrontRow;
    // The preferred row is tried first, then the others from the front row down to 0, so a full
    // preferred row only sends the search on.
    std::vector<int> rows = {preferred};
    for (int r = kFrontRow; r >= 0; --r)
        if (r != preferred) rows.push_back(r);
    for (int row : rows)
        for (int col : kColumns) {
            CellPoint* cell = board->GetCellPoint({row, col});
            if (cell && cell->IsEmpty()) return engine::Vector2Int{row, col};
        }
    return std::nullopt;
}

}  // namespace

void BasicBot::PlayPrepare() {
    // The shop opens with the phase and slides in; buttons are pressed once it stands still.
    Wait(0.25f);
    BuyHeroes(false);
    BuyExperience();
    // Spends what experience left over on copies only, reopening the shop if buying experience
    // closed it.
    BuyHeroes(true);
    CloseShop();
    MergeCopies(&FreeCell, true);
    Arrange();
    SellSurplus();
}

void BasicBot::BuyHeroes(bool copiesOnly) {
    UIRandomHero* shop = Shop();
    if (!shop) return;
    BattleManager* battle = BattleManager::Instance();
    for (int guard = 0; guard < 10; ++guard) {
        BoardSlotHero* bench = Bench();
        if (!bench || bench->IsFull() || !BattleManager::Instance()->IsPrepare()) return;
        OpenShop();
        // Traits are counted again on each pass, since the purchase just made can change how the
        // offers score.
        std::map<SpeciesHero, int> species;
        std::map<ClassHero, int> classes;
        for (Hero* h : Owned()) {
            ++species[h->Species()];
            ++classes[h->Class()];
        }
        const int units = static_cast<int>(Owned().size());
        const int limit = battle->HeroInBoardMax();
        int best = -1, bestScore = 0;
        std::vector<UISlotHero*> offers = shop->Slots();
        for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
            const HeroConfig* c = offers[i]->HeroData();
            if (!c || offers[i]->IsSlotEmpty() || c->PriceBuy() > battle->Coin()) continue;
            const int copies = CopiesOf(c->HeroID(), 1);
            // Copies dominate: one level 1 copy, a shared species, a new class and rank 2 give 40
            // + 8 + 0 + 10 = 58, while a stranger of rank 2 gets 10. An offer scoring 0 is not
            // bought.
            int score = copies * 40 + (species[c->Species()] > 0 ? 8 : 0) + (classes[c->Class()] > 0 ? 8 : 0) + c->Rank() * 5;
            if (copiesOnly && copies == 0) continue;
            if (!copiesOnly && copies == 0 && units >= limit + 1) continue;  // enough bodies; save for levels
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        // Button names count from 1. A refusal ends the buying, so the same offer is not clicked
        // over and over.
        if (best < 0 || !Do("click shop.buy." + std::to_string(best + 1))) return;
    }
}

void BasicBot::BuyExperience() {
    BattleManager* battle = BattleManager::Instance();
    const ExpConfig* table = battle->GetExpConfig().get();
    if (!table || ExpCalculator::IsMaxLevel() || battle->Coin() < table->numberCoinToBuy) return;
    // Heroes first while the board has room to spare.
    if (static_cast<int>(Owned().size()) < battle->HeroInBoardMax()) return;
    // Whole purchases only: 11 coins at a cost of 4 ask for 2.
    BotPlayer::BuyExperience(battle->Coin() / table->numberCoinToBuy);
}

void BasicBot::Arrange() {
    BattleManager* battle = BattleManager::Instance();
    BoardSlotHero* bench = Bench();
    if (!bench) return;
    std::vector<Hero*> all = Owned();
    // Owned lists the board first and the sort is stable, so at equal strength a placed hero is
    // preferred to one on the bench.
    std::stable_sort(all.begin(), all.end(), [](Hero* a, Hero* b) { return Strength(a) > Strength(b); });
    const int limit = std::min(battle->HeroInBoardMax(), 4 * 8);
    std::vector<Hero*> wanted(all.begin(), all.begin() + std::min<size_t>(all.size(), static_cast<size_t>(limit)));
    auto isWanted = [&](Hero* h) { return std::find(wanted.begin(), wanted.end(), h) != wanted.end(); };
    // Off the board with whoever is not wanted, while the bench has room.
    for (auto& ref : std::vector<engine::Ref<Hero>>(battle->HeroOnBoard().begin(), battle->HeroOnBoard().end())) {
        Hero* h = ref.Get();
        if (!h || isWanted(h)) continue;
        if (int slot = bench->GetEmptySlot(); slot > 0) Do("drag " + Cell(h->Node()) + " " + Slot(slot));
    }
    for (Hero* h : wanted) {
        // LengthHero is read again for each hero, because unwanted heroes that found no bench slot
        // still take up places.
        if (!h || h->IsOnBoard() || battle->LengthHero() >= limit) continue;
        auto cell = FreeCell(h->HeroType());
        if (cell) Do("drag " + Slot(h->SlotHeroID()) + " " + Cell(*cell));
    }
}

void BasicBot::SellSurplus() {
    BoardSlotHero* bench = Bench();
    if (!bench) return;
    // Keep room to buy: with four or more waiting, sell the weakest that is nobody's copy.
    std::vector<SlotHero*> taken;
    for (SlotHero* s : bench->Slots())
        if (s->Hero()) taken.push_back(s);
    if (taken.size() < 4) return;
    SlotHero* weakest = nullptr;
    for (SlotHero* s : taken) {
        Hero* h = s->Hero();
        // Copies on the board count too, so a bench hero with a twin of its level anywhere is
        // spared.
        if (CopiesOf(h->HeroType(), h->Level()) > 1) continue;
        if (!weakest || Strength(h) < Strength(weakest->Hero())) weakest = s;
    }
    if (!weakest) return;
    SellSlot(weakest->SlotID());
}

}  // namespace ct
