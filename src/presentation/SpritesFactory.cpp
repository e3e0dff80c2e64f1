/*
 * Maps species and class values to the members that hold their icons, and builds the getters and
 * setters for both on that mapping. The two const switches yield a field's address, or null for a
 * value they don't list; setters ignore a null, while getters answer with the undead or warrior
 * icon. Species getters try the colour-blind arrays first. Getters return references to members,
 * so a later setter call changes what a kept reference shows.
 */
#include "presentation/SpritesFactory.h"

#include "presentation/SpeciesPalette.h"

const engine::SpritePtr* SpritesFactory::SpeciesField(SpeciesHero type, bool mini) const {
    switch (type) {
        case SpeciesHero::Human: return mini ? &_humanMini : &_human;
        case SpeciesHero::Undead: return mini ? &_undeadMini : &_undead;
        case SpeciesHero::Nature: return mini ? &_natureMini : &_nature;
        case SpeciesHero::Giant: return mini ? &_giantMini : &_giant;
        case SpeciesHero::Elemental: return mini ? &_elementalMini : &_elemental;
        case SpeciesHero::Darkness: return mini ? &_darknessMini : &_darkness;
        case SpeciesHero::NightMare_Queen: return mini ? &_nightMage_QueenMini : &_nightMage_Queen;
        case SpeciesHero::Demon: return mini ? &_demonMini : &_demon;
        case SpeciesHero::Forgotten: return mini ? &_forgottenMini : &_forgotten;
        default: return nullptr;
    }
}

const engine::SpritePtr* SpritesFactory::ClassField(ClassHero type, bool mini) const {
    switch (type) {
        case ClassHero::Guardian: return mini ? &_guardianMini : &_guardian;
        case ClassHero::Hunter: return mini ? &_hunterMini : &_hunter;
        case ClassHero::Warrior: return mini ? &_warriorMini : &_warrior;
        case ClassHero::Assassin: return mini ? &_assassinMini : &_assassin;
        case ClassHero::Mage: return mini ? &_mageMini : &_mage;
        case ClassHero::Priest: return mini ? &_priestMini : &_priest;
        // The knight's large icon has always lived in the field named after the necromancer.
        case ClassHero::Knight: return mini ? &_knightMini : &_necromancer;
        case ClassHero::Warlock: return mini ? &_warlockMini : &_warlock;
        case ClassHero::King: return mini ? &_kingMini : &_king;
        default: return nullptr;
    }
}

engine::SpritePtr* SpritesFactory::SpeciesField(SpeciesHero type, bool mini) {
    // The cast to const selects the const overload; without it this call would resolve to itself
    // and never end. Removing const again is legitimate because this overload runs only on a
    // non-const factory.
    return const_cast<engine::SpritePtr*>(static_cast<const SpritesFactory*>(this)->SpeciesField(type, mini));
}

engine::SpritePtr* SpritesFactory::ClassField(ClassHero type, bool mini) {
    return const_cast<engine::SpritePtr*>(static_cast<const SpritesFactory*>(this)->ClassField(type, mini));
}

const engine::SpritePtr* SpritesFactory::SafeField(SpeciesHero type, bool mini) const {
    // SpeciesField is asked only whether the type is listed: this keeps Count, one past the
    // arrays' last slot, from being used as an index.
    if (!SpeciesPalette::ColorBlind() || !SpeciesField(type, mini)) return nullptr;
    const engine::SpritePtr& s = (mini ? _safeMini : _safe)[static_cast<size_t>(type)];
    // An empty slot yields null, so a partly filled colour-blind set falls back to the ordinary
    // icon species by species.
    return s ? &s : nullptr;
}

const engine::SpritePtr& SpritesFactory::GetSpecises(SpeciesHero type) const {
    if (const engine::SpritePtr* safe = SafeField(type, false)) return *safe;
    const engine::SpritePtr* f = SpeciesField(type, false);
    // Recurses once at most, since Undead has a field. Going through the getter instead of _undead
    // lets the fallback use the colour-blind undead icon when there is one.
    return f ? *f : GetSpecises(SpeciesHero::Undead);
}

const engine::SpritePtr& SpritesFactory::GetSpecisesMini(SpeciesHero type) const {
    if (const engine::SpritePtr* safe = SafeField(type, true)) return *safe;
    const engine::SpritePtr* f = SpeciesField(type, true);
    return f ? *f : GetSpecisesMini(SpeciesHero::Undead);
}

void SpritesFactory::SetSpecisesSafe(SpeciesHero type, bool mini, engine::SpritePtr s) {
    // Stores the icon whichever palette is active, so the set can be filled before it is switched
    // on.
    if (SpeciesField(type, mini)) (mini ? _safeMini : _safe)[static_cast<size_t>(type)] = std::move(s);
}

const engine::SpritePtr& SpritesFactory::GetClass(ClassHero type) const {
    const engine::SpritePtr* f = ClassField(type, false);
    return f ? *f : _warrior;
}

const engine::SpritePtr& SpritesFactory::GetClassMini(ClassHero type) const {
    const engine::SpritePtr* f = ClassField(type, true);
    return f ? *f : _warriorMini;
}

void SpritesFactory::SetSpecises(SpeciesHero type, engine::SpritePtr s) {
    if (engine::SpritePtr* f = SpeciesField(type, false)) *f = std::move(s);
}
void SpritesFactory::SetSpecisesMini(SpeciesHero type, engine::SpritePtr s) {
    if (engine::SpritePtr* f = SpeciesField(type, true)) *f = std::move(s);
}
void SpritesFactory::SetClass(ClassHero type, engine::SpritePtr s) {
    if (engine::SpritePtr* f = ClassField(type, false)) *f = std::move(s);
}
void SpritesFactory::SetClassMini(ClassHero type, engine::SpritePtr s) {
    if (engine::SpritePtr* f = ClassField(type, true)) *f = std::move(s);
}
