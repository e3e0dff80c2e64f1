/*
 * Keeps one bench slot: the hero on it, its type and the tile tint that shows it. One SetHero
 * overload places an existing hero, the other creates one from a prefab. A press selects the
 * slot's hero in BattleManager; a release moves the selected hero here and sends any occupant to
 * where that hero came from. Type and hero must agree, since the bench finds free slots by type
 * while touches go by the hero.
 */
#include "economy/SlotHero.h"

#include "board/BoardManager.h"
#include "economy/BoardSlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "heroes/Hero.h"
#include "heroes/PlayerArcher.h"
#include "heroes/PlayerNear.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/ExtentionsMethod.h"
#include "presentation/SceneObjectHelper.h"

namespace {
const engine::Color kTaken = engine::Color::FromBytes(255, 0, 0);
const engine::Color kFree = engine::Color::FromBytes(255, 255, 255);
}  // namespace

void SlotHero::Awake() { _tile = GetComponentInChildren<engine::SpriteRenderer>(true); }

// Emptying the slot only drops the reference; the hero object lives on. Other types leave _hero
// alone, so the caller sets it.
void SlotHero::SetType(SlotHeroType type) {
    _type = type;
    _tint = kTaken;
    if (type == SlotHeroType::Empty) {
        _hero.Reset();
        _tint = kFree;
    }
    if (engine::SpriteRenderer* tile = _tile.Get()) tile->SetColor(_tint);
}

void SlotHero::SetHero(::Hero* hero, bool isJump) {
    _hero = hero;
    if (!hero) return;
    const engine::Vector3 here = transform()->position();
    hero->SetSlotHeroID(_slotID);
    hero->SetBackPosition(here);
    SetType(SlotHeroType::HasPlayer);
    if (isJump)
        engine::Tween::DOJump(hero->transform(), here, 1.f, 1, 0.5f).SetEase(engine::Ease::Flash);
    else
        hero->transform()->SetPosition(here);
}

::Hero* SlotHero::SetHero(const engine::Prefab& prefab, HeroType type) {
    engine::GameObject* go = SceneObjectHelper::Create(prefab, transform(), transform()->position());
    if (!go) return nullptr;
    ::Hero* hero = go->GetComponent<::Hero>();
    if (!hero) {
        engine::Log::Error("bench: template {} carries no hero", prefab.name);
        // Removes the object just created, so that a template without a Hero leaves nothing on the
        // slot.
        engine::Object::Destroy(go);
        return nullptr;
    }
    // The casts give both branches one type, as the conditional operator requires.
    Entity* unit = ExtentionsMethod::IsAir(type) ? static_cast<Entity*>(go->AddComponent<PlayerArcher>())
                                                 : static_cast<Entity*>(go->AddComponent<PlayerNear>());
    hero->SetEntity(unit);
    SetType(SlotHeroType::HasPlayer);
    hero->OnJoinSlot(_slotID);
    hero->SetSlotHeroID(_slotID);
    _hero = hero;
    return hero;
}

bool SlotHero::IsOverlap(const engine::Vector3& point) const {
    engine::Vector3 c = transform()->position();
    // Compares x and z only, so height is ignored. With centre x = 2 and distance 0.5, x from 1.5
    // to 2.5 is inside, edges included.
    return std::abs(point.x - c.x) <= _distance && std::abs(point.z - c.z) <= _distance;
}

bool SlotHero::OnTouchPressed(const engine::Vector3&) {
    BattleManager* battle = BattleManager::Instance();
    ::Hero* selected = battle->HeroSelected();
    // Also true when both are null: nothing is selected and the slot has no hero, so pressing a
    // free slot closes the popups.
    if (selected == _hero.Get()) {
        if (_type == SlotHeroType::Empty) {
            EventHandler::ShowSellPopup(false, nullptr);
            EventHandler::OnShowPopupMainInfo(false);
        }
        return false;
    }
    if (!battle->IsPrepare()) return false;
    if (::Hero* hero = _hero.Get()) {
        battle->SetHeroSelected(hero);
        return true;
    }
    EventHandler::ShowSellPopup(false, nullptr);
    return false;
}

bool SlotHero::OnTouchMoved(const engine::Vector3&) { return true; }

void SlotHero::OnTouchReleased(const engine::Vector3&, bool& isTouchEnd) {
    BattleManager* battle = BattleManager::Instance();
    ::Hero* h = battle->HeroSelected();
    ::Hero* g = _hero.Get();
    // A hero released on its own slot opens the sell popup. isTouchEnd stays false, so the bench
    // still calls OnBack on it.
    if (h == g) {
        if (h) EventHandler::ShowSellPopup(true, h);
        return;
    }
    if (!battle->IsPrepare() || !h) return;
    if (h->IsOnBoard()) {
        // Read before h leaves the board, because the occupant or the empty mark goes to this cell
        // afterwards.
        const engine::Vector2Int cell = h->Node();
        // h leaves the board before g joins it: a merge check that still counted h would
        // absorb it from the bench.
        battle->OnHeroBackBoard(h);
        if (g) {
            BoardManager* board = BoardManager::instance();
            g->OnJoinBoardPlay(board ? board->CellPos(cell) : h->transform()->position(), cell);
            EventHandler::SetHeroOnBoard(g, cell);
            battle->OnHeroJoinBoard(g);
        } else {
            EventHandler::SetEmptyBoardNode(cell);
        }
        h->OnBackSlot(_slotID, true, false);
    } else if (BoardSlotHero* bench = battle->slotHero.Get()) {
        // Read before SetHero below overwrites it. If h from slot 2 lands on g in slot 4, g goes
        // to slot 2 first and h then takes slot 4.
        const int oldSlot = h->SlotHeroID();
        if (g)
            bench->SetHeroBySlotID(oldSlot, g, false);
        else
            bench->SetStateSlotByID(oldSlot, SlotHeroType::Empty);
    }
    // Runs after the occupant has been moved, as it replaces _hero and gives h this slot's ID and
    // position.
    SetHero(h, false);
    // Tells the bench the drop is done, so it does not send h back.
    isTouchEnd = true;
}
