/*
 * Answers catalogue queries by scanning the record list from the front. GetData, GetModel and
 * GetPrefab build on GetDataByID, while the list queries pass a condition to Where. The pointers
 * handed out are borrowed: the list keeps its share of each record.
 */
#include "heroes/HeroFactory.h"

template <class Pred> std::vector<HeroConfig*> HeroFactory::Where(Pred pred) const {
    std::vector<HeroConfig*> out;
    // Empty entries are skipped before the condition runs, since it takes a reference.
    for (const auto& c : _heroConfigs)
        if (c && pred(*c)) out.push_back(c.get());
    return out;
}

HeroConfig* HeroFactory::GetDataByID(HeroType type) const {
    for (const auto& c : _heroConfigs)
        if (c && c->HeroID() == type) return c.get();
    return nullptr;
}

// Only an unknown type gives null; an odd level such as 7 still yields the level-3 record.
const ConfigHeroInfo* HeroFactory::GetData(HeroType type, int level) const {
    const HeroConfig* c = GetDataByID(type);
    return c ? &c->GetData(level) : nullptr;
}

const engine::Prefab* HeroFactory::GetModel(HeroType type) const {
    const HeroConfig* c = GetDataByID(type);
    return c ? &c->PrefabModel() : nullptr;
}

const engine::Prefab* HeroFactory::GetPrefab(HeroType type) const {
    const HeroConfig* c = GetDataByID(type);
    return c ? &c->PrefabHero() : nullptr;
}

std::vector<HeroConfig*> HeroFactory::GetConfigs() const {
    return Where([](const HeroConfig& c) { return c.Rank() > 0; });
}

std::vector<HeroConfig*> HeroFactory::GetDataBuyRank(int rank) const {
    return Where([rank](const HeroConfig& c) { return c.Rank() == rank; });
}

std::vector<HeroConfig*> HeroFactory::GetDataBuyClass(ClassHero heroClass) const {
    return Where([heroClass](const HeroConfig& c) { return c.Class() == heroClass && c.Rank() > 0; });
}

std::vector<HeroConfig*> HeroFactory::GetDataBuySpecs(SpeciesHero species) const {
    return Where([species](const HeroConfig& c) { return c.Species() == species && c.Rank() > 0; });
}

HeroConfig* HeroFactory::GetDataByIndex(int index) const {
    // Negative indexes must be refused before the cast, which would turn -1 into a huge unsigned
    // value.
    if (index < 0 || index >= Count()) return nullptr;
    return _heroConfigs[static_cast<size_t>(index)].get();
}
