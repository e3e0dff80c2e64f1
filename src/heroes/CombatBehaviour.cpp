/*
 * Drives a unit's fight by swapping its per-frame update function. OnSearch picks a target and
 * then attacks, jumps closer or waits in pre-search; a landing leads to OnAttack, and a finished
 * attack leads back to OnSearch. The target is held as a board cell, not as a hero, so a blow
 * falls on whoever occupies that cell when it lands. Cell states are the shared record: a jumping
 * unit claims its destination first and turns the claim into a standing state on landing.
 */
#include "heroes/CombatBehaviour.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "board/BoardHelper.h"
#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "heroes/Hero.h"
#include "heroes/TriggerHelper.h"
#include "match/BattleManager.h"
#include "match/BattleMeters.h"
#include "match/EventHandler.h"
#include "presentation/ExtentionsMethod.h"

namespace {

// The test is for the exact type: anything other than Player, even a class derived from it, is
// treated as the enemy side.
template <class Side>
constexpr bool kPlayerSide = std::is_same_v<Side, Player>;

/// The opponent's standing and claim states as seen from Side.
template <class Side>
constexpr CellPointState kOpponentStanding = kPlayerSide<Side> ? CellPointState::HasEnemy : CellPointState::HasPlayer;
// A claim marks a cell that an opponent is still jumping to. OnAttack waits on it instead of
// striking.
template <class Side>
constexpr CellPointState kOpponentClaim = kPlayerSide<Side> ? CellPointState::HasEnemyNode : CellPointState::HasPlayerNode;

/// Hits the opponent standing in the cell now: the attacker reacts first, then the victim takes
/// the roll. An ally that has stepped into the cell meanwhile is not struck.
void StrikeCell(Hero* attacker, CellPoint* cell) {
    if (!attacker || !cell) return;
    Hero* victim = cell->Hero();
    if (!victim || victim->Side() == attacker->Side()) return;
    BattleMeters::OnAttack(attacker);
    // Health is read before OnAttacked so that the difference afterwards is what the attack gave
    // back.
    int attackerHp = attacker->Hp();
    attacker->OnAttacked();
    BattleMeters::OnHpRestored(attacker, attacker->Hp() - attackerHp);  // life steal
    ::Entity* unit = victim->Entity();
    // Noted before the damage so that a kill is credited only to the hit that starts the dying,
    // not to later hits on the same unit.
    bool wasDying = unit && unit->Dying();
    victim->OnDamage(attacker->Damage(true));
    bool killed = !wasDying && unit && unit->Dying();
    BattleMeters::OnHit(attacker, victim, victim->HpLostLastHit(), killed);
}

}  // namespace

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnStart() {
    if constexpr (Ranged) FindBulletPos();
}

// The muzzle is looked up under the first child only; without one, shots leave from the unit's own
// transform.
template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::FindBulletPos() {
    engine::Transform* self = this->transform();
    engine::Transform* anchor = self->childCount() > 0 ? self->GetChild(0)->Find("BulletPos") : nullptr;
    _bulletPos = anchor ? anchor : self;
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnSearch() {
    if (!this->CanSearch()) return;
    CellPoint* target = this->_cellTarget.Get();
    // A target is kept between searches while an opponent stands in its cell, so the unit does not
    // switch whenever another comes nearer.
    if (target && target->State() != kOpponentStanding<Side>) this->_cellTarget.Reset();
    this->SetUpdate(&Entity::UpdateSearch);

    BoardManager* board = BoardManager::instance();
    if (!board) {
        OnPreSearch();
        return;
    }
    const CellArray& cells = board->CellPoints();
    std::vector<CellPoint*> opponents;
    if constexpr (kPlayerSide<Side>)
        BoardHelper::OnSearchEnemy(cells, opponents);
    else
        BoardHelper::OnSearchPlayer(cells, opponents);
    if (opponents.empty()) {
        OnPreSearch();
        return;
    }

    if (!this->_cellTarget) this->_cellTarget = BoardHelper::FindEntityNear(this, opponents);
    target = this->_cellTarget.Get();
    this->LookAtTarget(target->Node());

    bool adjacent = kPlayerSide<Side> ? BoardHelper::IsFindedEnemy(cells, this->_point)
                                      : BoardHelper::IsFindedPlayer(cells, this->_point);
    // An opponent in contact ends the search at once, so neither melee nor ranged units move when
    // already engaged.
    if (adjacent) {
        OnAttack();
        return;
    }
    // No cell means different things here: a ranged unit attacks from where it stands, while a
    // melee unit has no free place to go and tries again after a delay.
    if constexpr (Ranged) {
        Hero* hero = this->Hero();
        int range = hero ? hero->Range() : 0;
        if (CellPoint* cell = BoardHelper::SearchTargetByRange(cells, this->_point, target->Node(), range, this->EntityType()))
            OnJump(cell);
        else
            OnAttack();
    } else {
        if (CellPoint* cell = BoardHelper::FindEmptyCell(cells, target, this))
            OnJump(cell);
        else
            OnPreSearch();
    }
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnPreSearch() {
    // The delay spaces out retries, so a unit with nothing to do does not scan the board every
    // frame.
    _remainTime = Entity::DelayTimeSearch;
    this->SetUpdate(&Entity::UpdatePreSearch);
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::UpdatePreSearch() {
    _remainTime -= engine::Time::deltaTime();
    if (_remainTime <= 0.f) OnSearch();
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnJump(CellPoint* cellTarget) {
    if (!cellTarget) return;
    // The old cell is released and the new one claimed before the flight starts, so other units
    // searching meanwhile see the board as it will be.
    EventHandler::SetEmptyBoardNode(this->_point);
    cellTarget->SetState(ExtentionsMethod::ToCellPointStateSearch(this->EntityType()));

    // The time follows the distance to the target, not to the destination.
    engine::Vector2Int aim = this->_cellTarget ? this->_cellTarget->Node() : cellTarget->Node();
    // From (2, 1), with the target at (5, 5) and a landing cell at (4, 4), the distance is 5 from
    // the offsets 3 and 4, not the 3.6 actually travelled.
    float dx = static_cast<float>(aim.x - this->_point.x);
    float dy = static_cast<float>(aim.y - this->_point.y);
    float distance = std::sqrt(dx * dx + dy * dy);

    this->FireTrigger(TriggerHelper::Jump);
    // The callback holds Refs because the unit or the cell may be gone by the time the jump ends.
    engine::Ref<CellPoint> destination = cellTarget;
    engine::Ref<Entity> self = static_cast<Entity*>(this);
    engine::Tween::DOJump(this->transform(), cellTarget->transform()->position(), 1.f, 1,
                          this->DurationJunp(std::fabs(distance)))
        .SetEase(engine::Ease::Flash)
        .OnComplete([self, destination]() {
            auto* unit = static_cast<CombatBehaviour*>(self.Get());
            if (unit) unit->OnJumpLanded(destination.Get());
        });
    this->SetUpdate(&Entity::UpdateJump);
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnJumpLanded(CellPoint* destination) {
    // After the battle, or dead on the way: the claim stays until the board is cleared.
    if (!destination || this->_dying || !BattleManager::Instance()->IsBattle()) return;
    // The claim becomes a standing state and the hero is entered in the cell before attacking, so
    // opponents can now target and strike this unit.
    destination->SetState(ExtentionsMethod::ToCellPointTeam(this->EntityType()));
    destination->SetHero(this->Hero(), false);
    OnAttack();
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnAttack() {
    this->OnStand();
    _preAttackTime = Entity::PreAttackTime;
    Hero* hero = this->Hero();
    // Timings are read afresh for each attack, so a changed attack speed applies from the next
    // one.
    _attackTime = hero ? hero->AttackSpeed() : 0.f;
    _bulletTime = hero ? hero->BulletTime() : 0.f;
    _accTime = 0.f;

    CellPoint* target = this->_cellTarget.Get();
    if (!target || target->IsEmpty()) {
        OnSearch();
    } else if (target->State() == kOpponentClaim<Side>) {
        OnPreAttack();  // the opponent is still jumping in
    } else {
        this->LookAtTarget(target->Node());
        // The qualified call runs the base version; an unqualified one would come back into this
        // override.
        Entity::OnAttack();
        this->SetUpdate(&Entity::UpdateAttack);
    }
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::UpdateAttack() {
    _accTime += engine::Time::deltaTime();
    // With a bullet time of 0.4 and an attack time of 1.0, the blow comes on the first frame at or
    // past 0.4 s and the next search at 1.0 s. The flag limits it to one blow, and testing it
    // first lets a long frame that passes both times still strike.
    if (!this->_isBullet && _accTime >= _bulletTime) {
        DoAttacked();
        this->_isBullet = true;
    }
    if (_accTime >= _attackTime) OnSearch();
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::OnPreAttack() {
    _accTime = 0.f;
    _preAttackTime = Entity::PreAttackTime;
    this->SetUpdate(&Entity::UpdatePreAttack);
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::UpdatePreAttack() {
    _accTime += engine::Time::deltaTime();
    // OnAttack judges the cell again: it strikes if the opponent has landed, searches if the cell
    // is empty, and otherwise waits another round.
    if (_preAttackTime <= _accTime) OnAttack();
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::DoAttacked() {
    if constexpr (Ranged) {
        // Dying stops a shot from being fired, but one already in flight carries on.
        if (!this->_dying) LaunchProjectile();
    } else {
        StrikeCell(this->Hero(), this->_cellTarget.Get());
    }
}

template <class Side, bool Ranged>
void CombatBehaviour<Side, Ranged>::LaunchProjectile() {
    CellPoint* target = this->_cellTarget.Get();
    Hero* hero = this->Hero();
    if (!target || !hero) return;
    engine::Transform* from = _bulletPos ? _bulletPos.Get() : this->transform();
    // Without a bullet template an empty object flies instead, so the hit keeps its travel time.
    engine::GameObject* bullet = hero->PrefabBulletAir() ? engine::GameObject::Instantiate(hero->PrefabBulletAir())
                                                         : engine::GameObject::Create("Bullet");
    if (!bullet) return;
    // The start position must be set before the flight time is worked out, since that is measured
    // from the bullet.
    bullet->transform()->SetPosition(from->position());
    if (engine::Transform* model = this->Model()) bullet->transform()->SetLocalRotation(model->localRotation());

    // The aim point is fixed at launch, half a unit above the cell, so the shot does not follow a
    // target that moves away.
    engine::Vector3 aim = target->transform()->position() + engine::Vector3(0.f, 0.5f, 0.f);
    float duration = this->SpeedBullet(glm::distance(bullet->transform()->position(), aim));
    engine::Ref<Hero> attacker = hero;
    engine::Ref<CellPoint> cell = target;
    engine::Ref<engine::GameObject> shot = bullet;
    engine::Tween::DOMove(bullet->transform(), aim, duration).OnComplete([attacker, cell, shot]() {
        // A vanished attacker or cell makes the strike do nothing, but the bullet is still
        // destroyed.
        StrikeCell(attacker.Get(), cell.Get());
        if (engine::GameObject* go = shot.Get()) engine::Object::Destroy(go);
    });
}

// These match the extern declarations in the header. A new combination needs an entry here, as the
// member bodies are visible only in this file.
template class CombatBehaviour<Player, false>;
template class CombatBehaviour<Player, true>;
template class CombatBehaviour<Enemy, false>;
template class CombatBehaviour<Enemy, true>;
