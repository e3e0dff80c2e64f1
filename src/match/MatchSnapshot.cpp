#include "match/MatchSnapshot.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "economy/BoardSlotHero.h"
#include "economy/ExpCalculator.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "heroes/Player.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "match/MatchData.h"

namespace {

int HomeSlotOf(Hero* hero) {
    engine::Transform* parent = hero->transform()->parent();
    SlotHero* slot = parent ? parent->gameObject()->GetComponent<SlotHero>() : nullptr;
    return slot ? slot->SlotID() : 0;
}

}  // namespace

std::optional<MatchSnapshot> MatchSnapshot::Capture() {
    const LevelSelected& selected = GameManager::levelSelected;
    BattleManager* battle = BattleManager::Instance();
    BoardSlotHero* bench = battle->slotHero.Get();
    UIRandomHero* shop = engine::FindObjectOfType<UIRandomHero>();
    if (!selected.chapter || !selected.levelData || !bench || !shop) return std::nullopt;

    MatchSnapshot s;
    s.map = selected.chapter->Id();
    s.indexLevel = selected.indexLevel;
    s.counters = battle->GetCounters();
    s.expLevel = ExpCalculator::Level();
    s.expCurrent = ExpCalculator::currentExp;
    s.expTotal = ExpCalculator::totalExp;

    std::vector<Hero*> heroes;
    for (Player* p : engine::FindObjectsOfType<Player>())
        if (Hero* h = p->Hero(); h && h->IsAlive() && !h->IsSelling()) heroes.push_back(h);
    std::sort(heroes.begin(), heroes.end(), [](Hero* a, Hero* b) { return a->CreationOrder() < b->CreationOrder(); });
    for (Hero* h : heroes) {
        Unit u;
        u.type = h->HeroType();
        u.level = h->Level();
        u.undead = h->IsAppearUndead();
        u.homeSlot = HomeSlotOf(h);
        u.slot = h->SlotHeroID();
        u.onBoard = h->IsOnBoard();
        u.node = h->Node();
        s.units.push_back(u);
    }
    for (const auto& ref : battle->HeroOnBoard()) {
        auto it = std::find(heroes.begin(), heroes.end(), ref.Get());
        if (it != heroes.end()) s.boardOrder.push_back(static_cast<int>(it - heroes.begin()));
    }
    for (UISlotHero* offer : shop->Slots()) {
        const HeroConfig* config = offer->HeroData();
        s.offers.push_back({config ? config->HeroID() : HeroType::None, offer->IsSlotEmpty()});
    }
    s.shopLocked = shop->IsLock();
    s.viewedAds = shop->IsViewedAds();
    s.random = MatchRandom::Capture();
    s.record = battle->CacheMatchData().ToJson();
    return s;
}

bool MatchSnapshot::Apply(std::string& error) const {
    BattleManager* battle = BattleManager::Instance();
    BoardSlotHero* bench = battle->slotHero.Get();
    BoardManager* board = BoardManager::instance();
    UIRandomHero* shop = engine::FindObjectOfType<UIRandomHero>();
    HeroFactory* factory = HeroFactory::Instance();
    if (!bench || !board || !shop || !factory) {
        error = "the match scene is not ready";
        return false;
    }
    ::MatchData recorded;
    if (!::MatchData::FromJson(record, recorded, error)) return false;
    // Everything is checked before the first hero is made.
    for (const Unit& u : units) {
        if (!bench->GetSlot(u.homeSlot) || !factory->GetDataByID(u.type)) {
            error = "a hero has no bench slot or no catalogue record";
            return false;
        }
        if (u.onBoard ? !board->GetCellPoint(u.node) : !bench->GetSlot(u.slot)) {
            error = "a hero stands on no cell or slot";
            return false;
        }
    }

    battle->RestoreCounters(counters);
    battle->RestoreMatchData(recorded);
    ExpCalculator::SetLevel(expLevel);
    ExpCalculator::currentExp = expCurrent;
    ExpCalculator::totalExp = expTotal;
    EventHandler::OnExpUp(expLevel);
    EventHandler::ExpUpdated(expCurrent, expTotal, expLevel);

    // Made in their original order, each on the slot it was first bought onto, then moved home.
    std::vector<Hero*> made;
    for (const Unit& u : units) {
        Hero* hero = bench->GetSlot(u.homeSlot)->SetHero(factory->GetDataByID(u.type)->PrefabHero(), u.type);
        if (!hero) {
            error = "a hero could not be made";
            return false;
        }
        for (int level = 1; level < u.level; ++level) hero->OnLevelUp();
        hero->SetIsAppearUndead(u.undead);
        made.push_back(hero);
    }
    for (SlotHero* slot : bench->Slots()) slot->SetType(SlotHeroType::Empty);
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        Hero* hero = made[i];
        if (!u.onBoard) {
            bench->SetHeroBySlotID(u.slot, hero, false);
            continue;
        }
        CellPoint* cell = board->GetCellPoint(u.node);
        hero->SetSlotHeroID(u.slot);
        hero->OnJoinBoardPlay(board->CellPos(u.node), u.node);
        cell->SetState(CellPointState::HasPlayer);
        cell->SetHero(hero, false);
    }
    for (int index : boardOrder) battle->OnHeroJoinBoard(made[static_cast<size_t>(index)]);

    std::vector<UISlotHero*> slots = shop->Slots();
    for (size_t i = 0; i < slots.size() && i < offers.size(); ++i)
        if (offers[i].type != HeroType::None) slots[i]->Restore(factory->GetDataByID(offers[i].type), offers[i].bought);
    shop->Restore(shopLocked, viewedAds);

    // Last, so that nothing made above draws from them.
    random.Apply();
    return true;
}
