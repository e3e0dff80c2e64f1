/*
 * Keeps effect templates in an array indexed by Slot and passes some of them on to combat code.
 * Init registers the filled slots that kCombatSlots lists, and SlotFor searches the same table by
 * combat id. Slots have to be filled before Init runs, because it skips those still empty.
 */
#include "presentation/EffectsFactory.h"

#include <utility>


namespace {
// A lasting empty template, so the getters can return a reference even when no slot applies.
const engine::Prefab kNone{};

// The combat effects that combat code looks up on its own; this factory supplies them.
constexpr std::pair<EffectsFactory::Slot, CombatFx::Id> kCombatSlots[] = {
    {EffectsFactory::Slot::EffectKnight, CombatFx::Id::EffectKnight},
    {EffectsFactory::Slot::EffectClassUndead, CombatFx::Id::EffectClassUndead},
    {EffectsFactory::Slot::EffectRegenHpNature, CombatFx::Id::EffectRegenHpNature},
    {EffectsFactory::Slot::EffectNightMage_King, CombatFx::Id::EffectNightMage_King},
    {EffectsFactory::Slot::EffectRegenHp, CombatFx::Id::EffectRegenHp},
    {EffectsFactory::Slot::FxCritDamage, CombatFx::Id::FxCritDamage},
    {EffectsFactory::Slot::FxEnemyDamage, CombatFx::Id::FxEnemyDamage},
    {EffectsFactory::Slot::FxLevelUp, CombatFx::Id::FxLevelUp},
    {EffectsFactory::Slot::FxHeroLevelUp, CombatFx::Id::FxHeroLevelUp},
    {EffectsFactory::Slot::EffectLevel2, CombatFx::Id::EffectLevel2},
    {EffectsFactory::Slot::EffectLevel3, CombatFx::Id::EffectLevel3},
};
}  // namespace

const engine::Prefab& EffectsFactory::Get(Slot slot) const {
    auto i = static_cast<size_t>(slot);
    // Slot::Count and larger values give the empty template; a negative one turns into a huge
    // size_t and fails the same test.
    return i < static_cast<size_t>(Slot::Count) ? _slots[i] : kNone;
}

void EffectsFactory::Set(Slot slot, engine::Prefab prefab) {
    auto i = static_cast<size_t>(slot);
    if (i < static_cast<size_t>(Slot::Count)) _slots[i] = std::move(prefab);
}

const engine::Prefab& EffectsFactory::GetEffectLevel(int level) const {
    if (level == 3) return Get(Slot::EffectLevel3);
    if (level == 2) return Get(Slot::EffectLevel2);
    return kNone;
}

const char* EffectsFactory::SlotName(Slot slot) {
    static constexpr const char* kNames[] = {
        "FxDamaged",      "FxLose",         "FxWin",        "FxGameOver",          "FxLevelUp",    "FxEnemyDamage",
        "FxDamageText",   "EffectLevel2",   "EffectLevel3", "FxHeroLevelUp",       "EffectKnight", "EffectClassUndead",
        "EffectNightMage_King", "FxCritDamage", "EffectRegenHp", "EffectRegenHpNature", "EffectRegenMana"};
    // Stops the build when a slot is added without a name. It compares counts only, so the names
    // must be kept in the enum's order by hand.
    static_assert(std::size(kNames) == static_cast<size_t>(Slot::Count));
    auto i = static_cast<size_t>(slot);
    return i < std::size(kNames) ? kNames[i] : "?";
}

std::optional<EffectsFactory::Slot> EffectsFactory::SlotFor(CombatFx::Id id) {
    for (auto [slot, combat] : kCombatSlots)
        if (combat == id) return slot;
    return std::nullopt;
}

void EffectsFactory::Init() {
    SingletonAsset<EffectsFactory>::Init();
    // An empty template tests false and is not registered, so combat is not handed a template that
    // creates nothing.
    for (auto [slot, id] : kCombatSlots)
        if (const engine::Prefab& p = Get(slot)) CombatFx::Register(id, p);
}
