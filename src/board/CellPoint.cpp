/*
 * Keeps one cell's state, tint and hero in step and turns touches into hero moves. SetState and
 * SetHero are the paths by which state changes, and both end in a new tint. In prepare, a press
 * selects the cell's hero in BattleManager, and the release on a cell reads that selection to
 * decide between a tap, a move, a swap and a placement from the bench. The other cell involved in
 * a move is updated through EventHandler.
 */
#include "board/CellPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "board/BoardManager.h"
#include "heroes/Entity.h"
#include "heroes/Configs.h"
#include "heroes/Hero.h"
#include "board/CellSelected.h"
#include "board/SelectedHelper.h"
#include "economy/BoardSlotHero.h"
#include "economy/SlotHeroType.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"

using engine::Color;

Color CellPoint::ColorOf(CellPointState state) {
    switch (state) {
        case CellPointState::Empty: return Color::FromBytes(255, 255, 255, 255);
        case CellPointState::HasPlayer: return Color::FromBytes(0, 0, 255, 255);
        case CellPointState::HasPlayerNode: return Color::FromBytes(255, 255, 0, 255);
        case CellPointState::HasEnemy: return Color::FromBytes(255, 0, 0, 255);
        case CellPointState::HasEnemyNode: return Color::FromBytes(255, 192, 203, 255);
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return Color::White();
}

void CellPoint::SetPoint(const engine::Vector3& position, engine::Vector2Int node) {
    transform()->SetPosition(position);
    FindSprite();
    _node = node;
    // The default state is Empty, so this also clears the hero of a cell that was never given
    // another state.
    SetState(_state);
}

void CellPoint::SetState(CellPointState state) {
    if (!_spriteRenderer) FindSprite();
    _state = state;
    ApplyTint(ColorOf(state));
    if (state == CellPointState::Empty) _hero.Reset();
}

// A null hero only clears the reference and leaves state and tint alone. A present hero must
// already have its Entity, which is used unchecked.
void CellPoint::SetHero(::Hero* hero, bool isJump) {
    _hero = hero;
    if (!hero) return;
    engine::Vector3 position = transform()->position();
    hero->SetBackPosition(position);
    Entity* unit = hero->Entity();
    unit->SetPosition(position, _node, isJump);
    SetState(unit->EntityType() == EntityType::Enemy ? CellPointState::HasEnemy : CellPointState::HasPlayer);
}

bool CellPoint::IsOverlap(const engine::Vector3& position) const {
    engine::Vector3 c = transform()->position();
    float half = _distance * 0.5f;
    // Height is ignored. With _distance 1 and centres at 0.5 and 1.5, a point at exactly 1 lies in
    // both cells, so the caller's scan order decides.
    return position.z >= c.z - half && position.z <= c.z + half && position.x >= c.x - half && position.x <= c.x + half;
}

void CellPoint::SetDeteckColor() { ApplyTint(kDetectColor); }

void CellPoint::FindSprite() { _spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true); }

// The tint is stored even without a sprite, so Tint() still answers correctly.
void CellPoint::ApplyTint(const Color& c) {
    _tint = c;
    if (_spriteRenderer) _spriteRenderer->SetColor(c);
}

// Rows count from 0 and the limit itself is included.
bool CellPoint::IsPlayerRow() const { return _node.x <= Configs::CellDragMaxVertical; }

bool CellPoint::OnTouchPressed(const engine::Vector3& position) {
    if (!IsOverlap(position)) return false;
    BattleManager* battle = BattleManager::Instance();
    if (battle->IsBattle() || battle->IsWaiting()) {
        // An empty cell passes null here. False lets the press go on to other listeners.
        EventHandler::OnShowInfoHeroBattle(true, _hero.Get());
        return false;
    }
    if (!IsPlayerRow()) return false;
    OnTouchBeginCellPointStatePrepare();
    return true;
}

void CellPoint::OnTouchBeginCellPointStatePrepare() {
    BattleManager* battle = BattleManager::Instance();
    if (::Hero* hero = _hero.Get()) {
        if (battle->IsBattle() || battle->IsWaiting()) {
            EventHandler::OnShowInfoHeroBattle(true, hero);
            return;
        }
        battle->SetHeroSelected(hero);
    }
    // Pressing an empty cell closes the popups too, as this runs with or without a hero.
    EventHandler::ShowSellPopup(false, nullptr);
    EventHandler::OnShowPopupMainInfo(false);
}

bool CellPoint::OnTouchMoved(const engine::Vector3& position) {
    if (!IsOverlap(position)) return false;
    // The move still counts as taken when nothing is dragged, which ends the board's scan.
    if (!BattleManager::Instance()->HeroSelected()) return true;
    if (::CellSelected* marker = SelectedHelper::CellSelected()) marker->Show(transform()->position(), IsPlayerRow());
    return true;
}

void CellPoint::OnTouchReleased(const engine::Vector3&, bool& isEnd) {
    if (!IsPlayerRow()) {
        isEnd = false;
        return;
    }
    OnTouchEndCellPointStatePrepare(isEnd);
}

void CellPoint::OnTouchEndCellPointStatePrepare(bool& isEnd) {
    BattleManager* battle = BattleManager::Instance();
    ::Hero* h = battle->HeroSelected();
    ::Hero* c = _hero.Get();
    // Also true when both are null, a release on an empty cell with nothing picked up; then no
    // popup opens.
    if (h == c) {
        // A tap: the hero stays, its sell popup opens, and the bench step snaps it back.
        if (h) EventHandler::ShowSellPopup(true, h);
        isEnd = false;
        return;
    }
    if (!h) {
        isEnd = false;
        return;
    }
    const engine::Vector3 here = transform()->position();
    if (h->IsOnBoard()) {
        // Between cells: the board list does not change, so no merge test runs.
        engine::Vector2Int oldNode = h->Node();
        // Dropping on an occupied cell swaps the two: c goes to the node h came from. Otherwise
        // that node is emptied. oldNode is copied first because h is given its new node below.
        if (c) {
            BoardManager* board = BoardManager::instance();
            c->OnJoinBoardPlay(board ? board->CellPos(oldNode) : h->transform()->position(), oldNode);
            EventHandler::SetHeroOnBoard(c, oldNode);
        } else {
            EventHandler::SetEmptyBoardNode(oldNode);
        }
        h->OnJoinBoardPlay(here, _node);
        SetHero(h, false);
    } else {
        // Read before h joins the board, since the slot it leaves is needed afterwards for c or to
        // be marked Empty.
        const int slot = h->SlotHeroID();
        h->OnJoinBoardPlay(here, _node);
        // The board list changes here: c leaves it for the bench slot h came from, and h is added
        // once the cell holds it.
        if (c) {
            battle->OnHeroBackBoard(c);
            c->OnBackSlot(slot, true, false);
        } else if (BoardSlotHero* bench = battle->slotHero.Get()) {
            bench->SetStateSlotByID(slot, SlotHeroType::Empty);
        }
        SetState(CellPointState::HasPlayer);
        SetHero(h, false);
        battle->OnHeroJoinBoard(h);
    }
    isEnd = true;
}
