#pragma once
#include <vector>

#include "board/ITouchEventListener.h"
#include "economy/SlotHeroType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "heroes/HeroType.h"

class Hero;
class SlotHero;
namespace engine {
class GameObject;
}

/// The bench: a row of slots beside the board where bought heroes wait. It places every bought
/// hero in its first free slot and, as a touch listener (priority 0), takes the drops that land
/// on its slots. One per match scene; it registers itself with the battle manager when it starts.
class BoardSlotHero : public engine::Behaviour, public ITouchEventListener {
public:
    static constexpr int TouchPriority = 0;

    // Layout (set by the scene builder before the bench starts).
    void SetTotalSlot(int n) { _totalSlot = n; }
    int TotalSlot() const { return _totalSlot; }
    void SetPadding(float p) { _padding = p; }
    void SetWidthSquare(float w) { _widthSquare = w; }
    float WidthSquare() const { return _widthSquare; }
    void SetSlotTemplate(engine::Prefab prefab) { _slotTemplate = std::move(prefab); }

    /// Creates the slots in a row centred on the bench, 2 * _widthSquare + _padding apart.
    void SpawnSlot();
    void AddSlotHero(engine::GameObject* obj, int id);
    /// The first free slot's ID (from 1), or 0 when the bench is full.
    int GetEmptySlot() const;
    bool IsFull() const;
    bool HasSlotEmpty() const { return !IsFull(); }
    /// The slot with that ID, or nullptr.
    SlotHero* GetSlot(int slotID) const;
    std::vector<SlotHero*> Slots() const;

    /// Listener of onBuyHero: a new hero of the type in the first free slot (nothing when full).
    void OnJoinHero(HeroType type);
    void SetHeroBySlotID(int slotID, Hero* hero, bool isJump);
    void SetStateSlotByID(int slotID, SlotHeroType type);

    bool OnTouchPressed(const engine::Vector3& point) override;
    bool OnTouchMoved(const engine::Vector3& point) override;
    void OnTouchReleased(const engine::Vector3& point) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SlotHero* SlotAt(const engine::Vector3& point) const;

    int _totalSlot = 5;
    float _padding = 1.f;
    float _widthSquare = 0.5f;
    engine::Prefab _slotTemplate;
    std::vector<engine::Ref<SlotHero>> _slotHeros;
};
