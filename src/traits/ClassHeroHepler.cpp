/*
 * Keeps two separate halves of class state, player and enemy, as static rows and effect sets. Init
 * or InitEnemy builds the rows, the CheckData methods feed counts into them, and the activation
 * methods turn rows into effects that OnBonus applies. Showing the rows in the UI reads them
 * without touching the effects.
 */
#include "traits/ClassHeroHepler.h"

#include "match/EventHandler.h"
#include "traits/TraitRows.h"

namespace {

struct Row {
    ClassHero trait;
    int from;
    int upTo;
};

// Two rows per class; the King stands at 200..1000 and is active through IsSpecical instead.
constexpr Row kRows[] = {
    {ClassHero::Warrior, 3, 6},   {ClassHero::Warrior, 6, 100}, {ClassHero::Hunter, 2, 4},
    {ClassHero::Hunter, 4, 100},  {ClassHero::Priest, 2, 4},    {ClassHero::Priest, 4, 100},
    {ClassHero::Mage, 3, 6},      {ClassHero::Mage, 6, 100},    {ClassHero::Assassin, 2, 4},
    {ClassHero::Assassin, 4, 100}, {ClassHero::Warlock, 2, 4},  {ClassHero::Warlock, 4, 100},
    {ClassHero::Knight, 2, 4},    {ClassHero::Knight, 4, 100},  {ClassHero::Guardian, 2, 4},
    {ClassHero::Guardian, 4, 100}, {ClassHero::King, 200, 1000},
};

}  // namespace

// Rows must exist before counts are fed, since CheckData looks for its class among them.
void ClassHeroHepler::Init() { TraitRows::Build(_datas, kRows); }
void ClassHeroHepler::InitEnemy() { TraitRows::Build(_datasEnemy, kRows); }

// The member pointer tells the shared row code which accessor holds the trait to match against the
// info.
void ClassHeroHepler::CheckData(const ClassHeroInfo& info) {
    TraitRows::CheckData(_datas, info, &ClassActiveInfo::ClassHero);
}

void ClassHeroHepler::CheckDataEnemy(const ClassHeroInfo& info) {
    TraitRows::CheckData(_datasEnemy, info, &ClassActiveInfo::ClassHero);
}

void ClassHeroHepler::OnShowUI() {
    TraitRows::ShowUI(_datas, [](const ClassActiveInfo& row) { EventHandler::OnActiveClassUI(row); });
}

void ClassHeroHepler::OnCheckActiveAttributeClass() {
    TraitRows::Activate(_datas, _effects, &ClassEffects::CheckActiveAttribute);
}

void ClassHeroHepler::OnCheckActiveAttributeClassEnemy() {
    TraitRows::Activate(_datasEnemy, _effectsEnemy, &ClassEffects::CheckActiveAttribute);
}

void ClassHeroHepler::Log() {
    TraitRows::LogActive("player", _datas);
    TraitRows::LogActive("enemy", _datasEnemy);
}

// Replacing the effect sets drops the bonuses of the last activation; rows stay empty until Init
// and InitEnemy run again.
void ClassHeroHepler::Reset() {
    _datas.clear();
    _datasEnemy.clear();
    _effects = ClassEffects();
    _effectsEnemy = ClassEffects();
}
