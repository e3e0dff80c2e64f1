#pragma once
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "heroes/ClassHero.h"
#include "heroes/CombatFx.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"

class HeroConfig;

/// The object templates of combat: a hero (its "Model" child with the animator, a "BulletPos"
/// anchor on ranged types, the star parent and the bars' holder), projectiles, hit effects, the
/// crystal and the combat effects.
class HeroTemplates {
public:
    /// The playable hero of a catalogue record; the record must outlive the template.
    static engine::Prefab Hero(const HeroConfig* config);
    /// A ranged type's projectile: the art set's when the run has it, else a small token.
    static engine::Prefab Bullet(HeroType type);
    /// A melee type's hit effect.
    static engine::Prefab Impact();
    /// The player's crystal with its MainCrystal.
    static engine::Prefab Crystal();
    /// The game's own look of a combat effect (a short-lived marker object).
    static engine::Prefab Effect(CombatFx::Id id);
    /// Gives every record the hero, projectile and hit-effect templates it lacks.
    static void AttachTo(HeroConfig& config);

    // The look every drawing of a hero shares: body colour by species, glyph by class, rim by rank.
    static engine::Color SpeciesColor(SpeciesHero species);
    static const char* ClassGlyph(ClassHero heroClass);
    static engine::Color RankRim(int rank);
};
