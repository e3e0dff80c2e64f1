/*
 * Reduces a board to one hero per type, then counts the classes or species among those that
 * remain. Callers pass the result of DistinctHeroTypes to the counting methods, which do not
 * remove copies themselves.
 */
#include "traits/TraitCounter.h"

#include <algorithm>

#include "heroes/Hero.h"

namespace {

// Collects the distinct traits in order of first appearance, then counts the list once per trait.
// For species A, B, A it returns A with 2 and B with 1; an empty list gives no records.
template <class Info, class Trait>
std::vector<Info> CountBy(const std::vector<Hero*>& list, Trait (Hero::*trait)() const,
                          void (*count)(const std::vector<Hero*>&, Trait, int&)) {
    std::vector<Trait> seen;
    for (Hero* h : list)
        if (std::find(seen.begin(), seen.end(), (h->*trait)()) == seen.end()) seen.push_back((h->*trait)());
    std::vector<Info> out;
    out.reserve(seen.size());
    for (Trait t : seen) {
        // Must start at 0 because the count functions add to it.
        int n = 0;
        count(list, t, n);
        out.emplace_back(t, n);
    }
    return out;
}

}  // namespace

bool TraitCounter::IsContainHeroType(const std::vector<Hero*>& list, HeroType type) {
    return std::any_of(list.begin(), list.end(), [type](Hero* h) { return h->HeroType() == type; });
}

// The pointers returned are borrowed from the board's references and own nothing.
std::vector<Hero*> TraitCounter::DistinctHeroTypes(const std::vector<engine::Ref<Hero>>& heroes) {
    std::vector<Hero*> list;
    for (const auto& ref : heroes)
        if (Hero* h = ref.Get(); h && !IsContainHeroType(list, h->HeroType())) list.push_back(h);
    return list;
}

std::vector<ClassHeroInfo> TraitCounter::CountClasses(const std::vector<Hero*>& list) {
    return CountBy<ClassHeroInfo>(list, &Hero::Class, &TraitCounter::OnCheckClassHero);
}

std::vector<SpeciesHeroInfo> TraitCounter::CountSpecies(const std::vector<Hero*>& list) {
    return CountBy<SpeciesHeroInfo>(list, &Hero::Species, &TraitCounter::OnCheckSpecies);
}

void TraitCounter::OnCheckClassHero(const std::vector<Hero*>& list, ClassHero type, int& count) {
    count += static_cast<int>(std::count_if(list.begin(), list.end(), [type](Hero* h) { return h->Class() == type; }));
}

void TraitCounter::OnCheckSpecies(const std::vector<Hero*>& list, SpeciesHero type, int& count) {
    count += static_cast<int>(std::count_if(list.begin(), list.end(), [type](Hero* h) { return h->Species() == type; }));
}
