/*
 * Builds the row of bench slots, puts bought heroes into them and passes touches to the slot under
 * the pointer. Start creates the slots before it makes the bench reachable through the battle
 * manager, the purchase event and the touch manager. A purchase runs through OnJoinHero into the
 * first empty slot; a drop runs through OnTouchReleased into SlotHero, which may call back here to
 * refill the slot a hero came from.
 */
#include "economy/BoardSlotHero.h"

#include "board/TouchManager.h"
#include "economy/SlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/SceneObjectHelper.h"

void BoardSlotHero::Start() {
    _slotHeros.clear();
    SpawnSlot();
    BattleManager::Instance()->slotHero = this;
    EventHandler::onBuyHero.Add(this, &BoardSlotHero::OnJoinHero);
    TouchManager::Instance()->AddEventListener(this, TouchPriority);
}

void BoardSlotHero::OnDestroy() { EventHandler::onBuyHero.Remove(this, &BoardSlotHero::OnJoinHero); }

void BoardSlotHero::SpawnSlot() {
    if (_totalSlot <= 0) return;
    if (!_slotTemplate) {
        engine::Log::Error("bench: no slot template");
        return;
    }
    const engine::Vector3 origin = transform()->position();
    const float step = 2.f * _widthSquare + _padding;
    // The slot number that falls on the bench's centre. With 5 slots it is 3, and the default step
    // of 2 puts slot 1 at x - 4 and slot 5 at x + 4; with 4 slots it is 2.5, between two slots.
    const float middle = static_cast<float>(_totalSlot + 1) / 2.f;
    for (int i = 1; i <= _totalSlot; ++i) {
        engine::Vector3 at{origin.x + (static_cast<float>(i) - middle) * step, origin.y, origin.z};
        if (engine::GameObject* obj = SceneObjectHelper::Create(_slotTemplate, transform(), at)) AddSlotHero(obj, i);
    }
}

void BoardSlotHero::AddSlotHero(engine::GameObject* obj, int id) {
    SlotHero* slot = obj ? obj->GetComponent<SlotHero>() : nullptr;
    // An object without a SlotHero is left out but its ID stays used, so find slots by ID and not
    // by list index.
    if (!slot) return;
    slot->SetType(SlotHeroType::Empty);
    slot->SetSlotID(id);
    // _widthSquare is half a slot's side: IsOverlap accepts points up to this far from the centre.
    slot->SetDistance(_widthSquare);
    _slotHeros.emplace_back(slot);
}

std::vector<SlotHero*> BoardSlotHero::Slots() const {
    std::vector<SlotHero*> out;
    for (auto& s : _slotHeros)
        if (s) out.push_back(s.Get());
    return out;
}

int BoardSlotHero::GetEmptySlot() const {
    for (SlotHero* s : Slots())
        if (s->Type() == SlotHeroType::Empty) return s->SlotID();
    return 0;
}

bool BoardSlotHero::IsFull() const { return GetEmptySlot() == 0; }

SlotHero* BoardSlotHero::GetSlot(int slotID) const {
    for (SlotHero* s : Slots())
        if (s->SlotID() == slotID) return s;
    return nullptr;
}

void BoardSlotHero::OnJoinHero(HeroType type) {
    if (IsFull()) return;
    HeroFactory* factory = HeroFactory::Instance();
    const HeroConfig* config = factory ? factory->GetDataByID(type) : nullptr;
    if (!config) {
        engine::Log::Error("bench: no catalogue record for {}", ToString(type));
        return;
    }
    if (SlotHero* slot = GetSlot(GetEmptySlot())) slot->SetHero(config->PrefabHero(), type);
}

void BoardSlotHero::SetHeroBySlotID(int slotID, Hero* hero, bool isJump) {
    if (SlotHero* slot = GetSlot(slotID)) slot->SetHero(hero, isJump);
}

void BoardSlotHero::SetStateSlotByID(int slotID, SlotHeroType type) {
    if (SlotHero* slot = GetSlot(slotID)) slot->SetType(type);
}

// Slot edges count as inside, so where two slots touch, the one created first wins.
SlotHero* BoardSlotHero::SlotAt(const engine::Vector3& point) const {
    for (SlotHero* s : Slots())
        if (s->IsOverlap(point)) return s;
    return nullptr;
}

bool BoardSlotHero::OnTouchPressed(const engine::Vector3& point) {
    SlotHero* slot = SlotAt(point);
    return slot ? slot->OnTouchPressed(point) : false;
}

bool BoardSlotHero::OnTouchMoved(const engine::Vector3&) { return true; }

void BoardSlotHero::OnTouchReleased(const engine::Vector3& point) {
    BattleManager* battle = BattleManager::Instance();
    bool handled = false;
    // The slot sets `handled` only when it has taken the selected hero.
    if (SlotHero* slot = SlotAt(point)) slot->OnTouchReleased(point, handled);
    Hero* selected = battle->HeroSelected();
    // Dropped outside the slots, on its own slot or on one that declined it, the hero goes back.
    if (!handled && selected) selected->OnBack();
    // Cleared last, because the slot's release handling reads the selection.
    if (selected) battle->SetHeroSelected(nullptr);
}
