/*
 * Holds the species rows and effects of both sides in static state that every caller shares. Rows
 * are built first, then fed with counts, and activation turns them into the effects that OnBonus
 * applies at battle start. Player and enemy calls follow the same path but never touch each
 * other's rows or effects.
 */
#include "traits/SpeciesHelper.h"

#include "match/EventHandler.h"
#include "traits/TraitRows.h"

namespace {

struct Row {
    SpeciesHero trait;
    int from;
    int upTo;
};

// Several species repeat their first row; only Giant has a second tier row. The special
// species stand at 200..400 and are active through IsSpecial instead.
constexpr Row kRows[] = {
    {SpeciesHero::Giant, 2, 4},      {SpeciesHero::Giant, 4, 10},       {SpeciesHero::Demon, 2, 4},
    {SpeciesHero::Demon, 2, 4},      {SpeciesHero::Undead, 2, 4},       {SpeciesHero::Undead, 2, 4},
    {SpeciesHero::Nature, 2, 4},     {SpeciesHero::Nature, 2, 4},       {SpeciesHero::Human, 2, 4},
    {SpeciesHero::Human, 2, 4},      {SpeciesHero::Darkness, 3, 10},    {SpeciesHero::Elemental, 2, 4},
    {SpeciesHero::Elemental, 2, 4},  {SpeciesHero::NightMare_Queen, 200, 400}, {SpeciesHero::Darkness, 200, 400},
    {SpeciesHero::Forgotten, 200, 400},
};

}  // namespace

// Both halves are built from the same table, so they start out with equal rows.
void SpeciesHelper::Init() { TraitRows::Build(_datas, kRows); }
void SpeciesHelper::InitEnemy() { TraitRows::Build(_datasEnemy, kRows); }

// Repeated rows of a species receive the same count, which is why one info can update several
// rows.
void SpeciesHelper::CheckData(const SpeciesHeroInfo& info) {
    TraitRows::CheckData(_datas, info, &SpeciesActiveInfo::SpeciesType);
}

void SpeciesHelper::CheckDataEnemy(const SpeciesHeroInfo& info) {
    TraitRows::CheckData(_datasEnemy, info, &SpeciesActiveInfo::SpeciesType);
}

void SpeciesHelper::OnShowUI() {
    TraitRows::ShowUI(_datas, [](const SpeciesActiveInfo& row) { EventHandler::OnActiveSpecieseUI(row); });
}

// Effects keep what they were built from, so a count fed in later reaches them only through
// another activation.
void SpeciesHelper::OnCheckActiveAttributeSpecies() {
    TraitRows::Activate(_datas, _effects, &SpeciesEffects::CheckActiveSpecies);
}

void SpeciesHelper::OnCheckActiveAttributeSpeciesEnemy() {
    TraitRows::Activate(_datasEnemy, _effectsEnemy, &SpeciesEffects::CheckActiveSpecies);
}

// SpeciesActiveInfo::CheckActive skips its range test when this is true. A Darkness count of 1
// therefore marks its rows active, while SpeciesDarkness::Construct still needs more than 2 before
// it gives mana.
bool SpeciesHelper::IsSpecial(SpeciesHero species) {
    return species == SpeciesHero::NightMare_Queen || species == SpeciesHero::Darkness ||
           species == SpeciesHero::Forgotten;
}

void SpeciesHelper::Log() {
    TraitRows::LogActive("player", _datas);
    TraitRows::LogActive("enemy", _datasEnemy);
}

// Clears both halves together; Init and InitEnemy must run again before counts can be recorded.
void SpeciesHelper::Reset() {
    _datas.clear();
    _datasEnemy.clear();
    _effects = SpeciesEffects();
    _effectsEnemy = SpeciesEffects();
}
