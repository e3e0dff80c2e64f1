#pragma once
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "heroes/HeroConfig.h"
#include "match/Singleton.h"

/// The hero catalogue: every HeroConfig in authoring order. Searches scan that order and return
/// the first match; "none" is nullptr. Records are shared so the pointers stay valid for the
/// factory's life, and scene code may attach object templates to them after loading.
class HeroFactory : public SingletonAsset<HeroFactory> {
public:
    HeroFactory() = default;
    explicit HeroFactory(std::vector<std::shared_ptr<HeroConfig>> configs) : _heroConfigs(std::move(configs)) {}

    int Count() const { return static_cast<int>(_heroConfigs.size()); }
    void Add(std::shared_ptr<HeroConfig> config) { _heroConfigs.push_back(std::move(config)); }

    HeroConfig* GetDataByID(HeroType type) const;
    HeroConfig* GetDataByType(HeroType type) const { return GetDataByID(type); }
    /// The level record of the type's config (levels as in HeroConfig::GetData), or none.
    const ConfigHeroInfo* GetData(HeroType type, int level) const;
    /// Display-model / hero templates of the type; none when the type has no record.
    const engine::Prefab* GetModel(HeroType type) const;
    const engine::Prefab* GetPrefab(HeroType type) const;
    /// Every shop-able record (rank above 0): the library's full list.
    std::vector<HeroConfig*> GetConfigs() const;
    /// Records of exactly this rank, rank 0 included.
    std::vector<HeroConfig*> GetDataBuyRank(int rank) const;
    /// Shop-able records of a class / species.
    std::vector<HeroConfig*> GetDataBuyClass(ClassHero heroClass) const;
    std::vector<HeroConfig*> GetDataBuySpecs(SpeciesHero species) const;
    /// The record at an index; none outside the list.
    HeroConfig* GetDataByIndex(int index) const;

private:
    template <class Pred> std::vector<HeroConfig*> Where(Pred pred) const;
    std::vector<std::shared_ptr<HeroConfig>> _heroConfigs;
};
