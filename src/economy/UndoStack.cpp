/*
 * Keeps the newest buys and sales as entries and reverses them from the back. Buys arrive through
 * RecordBuy and sales through the sell event; both pass Push, which stamps the merge count used
 * later to tell whether heroes have merged since. Undo makes the common checks and hands over to
 * UndoBuy or UndoSell, where an empty string means success and removes the entry. A refused step
 * stays on the stack, except after a merge, which empties it. Each change of battle status empties
 * it as well.
 */
#include "economy/UndoStack.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "economy/BoardSlotHero.h"
#include "economy/CoinCalculator.h"
#include "economy/ShopNotice.h"
#include "economy/SlotHero.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/PlayerArcher.h"
#include "heroes/PlayerNear.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/ExtentionsMethod.h"

void UndoStack::Awake() {
    _live = this;
    // Added before any hero of the match exists, so a sale is seen before the hero goes.
    EventHandler::onSellSucess.Add(this, &UndoStack::EventHandler_OnSellSucess);
    EventHandler::onStatusBattleUpdated.Add(this, &UndoStack::EventHandler_OnStatusBattleUpdated);
}

void UndoStack::OnDestroy() {
    EventHandler::onSellSucess.Remove(this, &UndoStack::EventHandler_OnSellSucess);
    EventHandler::onStatusBattleUpdated.Remove(this, &UndoStack::EventHandler_OnStatusBattleUpdated);
    // Another stack may have become the live one already, and its pointer must survive this one's
    // end.
    if (_live.Get() == this) _live.Reset();
}

void UndoStack::EventHandler_OnStatusBattleUpdated(StatusBattle) { Clear(); }

void UndoStack::Clear() {
    _entries.clear();
    ShowAvailability();
}

void UndoStack::SetButton(engine::Button* button) {
    _button = button;
    ShowAvailability();
}

void UndoStack::ShowAvailability() {
    if (engine::Button* button = _button.Get()) button->SetLooksUnavailable(_entries.empty());
}

// Actions outside the prepare phase are dropped. With a depth of 2, a buy, a buy and a sale leave
// the second buy and the sale.
void UndoStack::Push(Entry e) {
    if (!BattleManager::Instance()->IsPrepare()) return;
    e.mergeCount = BattleManager::Instance()->MergeCount();
    _entries.push_back(std::move(e));
    while (_entries.size() > kDepth) _entries.pop_front();
    ShowAvailability();
}

void UndoStack::RecordBuy(UISlotHero* offer, const HeroConfig* config, int price, Hero* hero) {
    if (!offer || !config || !hero) return;
    Entry e;
    e.isBuy = true;
    e.config = config;
    e.coins = price;
    e.offer = offer;
    e.hero = hero;
    Push(std::move(e));
}

// Copies what a rebuild needs while the hero still exists, since the entry's reference will not
// keep it alive.
void UndoStack::EventHandler_OnSellSucess(Hero* hero) {
    if (!hero || !hero->Config() || hero->Side() != EntityType::Player) return;
    Entry e;
    e.isBuy = false;
    e.config = hero->Config();
    e.coins = CoinCalculator::SellCalculator(hero->Level(), hero->PriceBuy());
    e.level = hero->Level();
    e.onBoard = hero->IsOnBoard();
    const auto& board = BattleManager::Instance()->HeroOnBoard();
    // A hero not in the list gets the list's size as index. That is harmless for a bench hero, as
    // UndoSell reads the index only when it puts a hero on the board.
    e.boardIndex = static_cast<size_t>(std::find_if(board.begin(), board.end(), [hero](auto& r) { return r.Get() == hero; }) - board.begin());
    e.node = hero->Node();
    e.slot = hero->SlotHeroID();
    e.hero = hero;
    Push(std::move(e));
}

void UndoStack::Notify(const std::string& text) { ShopNotice::Show(text, gameObject()->rectTransform(), {0.f, 120.f, 0.f}); }

std::string UndoStack::Undo() {
    BattleManager* battle = BattleManager::Instance();
    std::string message;
    // The order matters: the later tests read the back entry, which exists only once the empty
    // stack is ruled out.
    if (_entries.empty() || !battle->IsPrepare())
        message = kNothing;
    else if (battle->HeroSelected())
        message = kHolding;
    else if (_entries.back().mergeCount != battle->MergeCount())
        message = kMerged;
    else
        message = _entries.back().isBuy ? UndoBuy(_entries.back()) : UndoSell(_entries.back());
    // Popped only after the undo has returned, because UndoBuy and UndoSell work on a reference to
    // this entry.
    if (message.empty()) {
        _entries.pop_back();
    } else {
        // A merge since a step makes every older one refused too: nothing is left to take back.
        if (message == kMerged) _entries.clear();
        Notify(message);
    }
    ShowAvailability();
    return message;
}

std::string UndoStack::UndoBuy(const Entry& e) {
    UISlotHero* offer = e.offer.Get();
    Hero* hero = e.hero.Get();
    // Taking back a buy refunds the level 1 price, so a hero that is gone or has levelled up is
    // refused.
    if (!hero || hero->Level() != 1) return kMerged;
    // Rolled again (or still animating the purchase): the offer is no longer the one bought.
    if (!offer || !offer->IsSlotEmpty() || offer->IsBuying()) return kShopChanged;
    BattleManager* battle = BattleManager::Instance();
    // The board cell or bench slot is released first, while the hero can still tell its node or
    // slot.
    if (hero->IsOnBoard()) {
        battle->OnHeroBackBoard(hero);
        EventHandler::SetEmptyBoardNode(hero->Node());
    } else if (BoardSlotHero* bench = battle->slotHero.Get()) {
        bench->SetStateSlotByID(hero->SlotHeroID(), SlotHeroType::Empty);
    }
    engine::Object::Destroy(hero->gameObject());
    battle->SetCoin(battle->Coin() + e.coins);
    // The same config makes the card visible and buyable again.
    offer->Spawn(e.config, 1);
    return {};
}

// Makes a new hero from the config, since the sold one is gone. Coins and room are checked before
// anything changes, and the coins are taken last, so a refusal costs nothing. Older buys are
// matched by handle because the sold hero can no longer be reached through its reference.
std::string UndoStack::UndoSell(const Entry& e) {
    BattleManager* battle = BattleManager::Instance();
    // The sale's coins must still be there: after a sale for 3, a player left with 2 is refused.
    if (battle->Coin() < e.coins) return kNoCoins;
    BoardManager* board = BoardManager::instance();
    BoardSlotHero* bench = battle->slotHero.Get();
    CellPoint* cell = e.onBoard && board ? board->GetCellPoint(e.node) : nullptr;
    // If the old cell is taken, the hero goes to the bench instead.
    bool toBoard = cell && cell->IsEmpty() && !cell->Hero();
    SlotHero* slot = nullptr;
    if (!toBoard && bench) {
        // Its own slot when still free, else the first free one.
        slot = bench->GetSlot(e.slot);
        if (!slot || slot->Type() != SlotHeroType::Empty) slot = bench->GetSlot(bench->GetEmptySlot());
    }
    if (!toBoard && !slot) return kNoRoom;

    Hero* hero = nullptr;
    if (toBoard) {
        engine::Vector3 at = board->CellPos(e.node);
        engine::GameObject* go = engine::GameObject::Instantiate(e.config->PrefabHero());
        hero = go ? go->GetComponent<Hero>() : nullptr;
        // A prefab without a Hero component is destroyed again, so no stray object stays on the
        // board.
        if (!hero) {
            if (go) engine::Object::Destroy(go);
            return kNoRoom;
        }
        go->transform()->SetPosition(at);
        Entity* unit = ExtentionsMethod::IsAir(e.config->HeroID()) ? static_cast<Entity*>(go->AddComponent<PlayerArcher>())
                                                                    : static_cast<Entity*>(go->AddComponent<PlayerNear>());
        hero->SetEntity(unit);
        unit->SetPosition(at, e.node, false);
    } else {
        hero = slot->SetHero(e.config->PrefabHero(), e.config->HeroID());
        if (!hero) return kNoRoom;
    }
    // A sold level 3 hero takes two level-ups, for level 1 and 2; a level 1 hero takes none.
    for (int level = 1; level < e.level; ++level) hero->OnLevelUp();
    if (toBoard) {
        hero->OnJoinBoardPlay(board->CellPos(e.node), e.node);
        EventHandler::SetHeroOnBoard(hero, e.node);
        // Goes back to its old place in the list, not to the end, to keep the order of acting.
        battle->OnHeroJoinBoard(hero, e.boardIndex);
    }
    battle->SetCoin(battle->Coin() - e.coins);
    // The purchase of the hero sold now names the one that came back, or it would read as merged.
    for (Entry& older : _entries)
        if (older.isBuy && older.hero.GetHandle() == e.hero.GetHandle()) older.hero = hero;
    return {};
}
