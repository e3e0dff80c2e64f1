#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "heroes/ClassHero.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"
#include "traits/ClassHeroInfo.h"
#include "traits/SpeciesHeroInfo.h"

class Hero;

/// Counts traits the way the registries want them: by different hero types, not by heroes, so
/// copies of one type at any level count once.
class TraitCounter {
public:
    /// Whether a kept hero already has this type.
    static bool IsContainHeroType(const std::vector<Hero*>& list, HeroType type);
    /// The first hero of every type, in board order; destroyed heroes are skipped.
    static std::vector<Hero*> DistinctHeroTypes(const std::vector<engine::Ref<Hero>>& heroes);
    /// One record per class of the list, in order of first appearance.
    static std::vector<ClassHeroInfo> CountClasses(const std::vector<Hero*>& list);
    /// One record per species of the list, in order of first appearance.
    static std::vector<SpeciesHeroInfo> CountSpecies(const std::vector<Hero*>& list);
    /// Adds the heroes of the list that have this class (species) to count.
    static void OnCheckClassHero(const std::vector<Hero*>& list, ClassHero type, int& count);
    static void OnCheckSpecies(const std::vector<Hero*>& list, SpeciesHero type, int& count);
};
