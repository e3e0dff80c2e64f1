#pragma once
#include <array>

#include "engine/render/Sprite.h"
#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"
#include "match/Singleton.h"

/// The icons of species and classes (large and small), the hit-point bar frames and a
/// one-pixel sprite, reached through Instance() once Init has run.
class SpritesFactory : public SingletonAsset<SpritesFactory> {
public:
    const engine::SpritePtr& PlayerHpIcon() const { return _playerHpIcon; }
    const engine::SpritePtr& EnemyHpIcon() const { return _enemyHpIcon; }
    /// One white pixel, for full-screen tints.
    const engine::SpritePtr& Pixel() const { return _pixel; }

    /// The large species icon in the palette in effect (the colour-blind set once it has been
    /// given one); Undead and any value outside Human..Forgotten give the undead one.
    const engine::SpritePtr& GetSpecises(SpeciesHero type) const;
    /// The small species icon, with the same fallback (the undead one).
    const engine::SpritePtr& GetSpecisesMini(SpeciesHero type) const;
    /// The large class icon; Knight gives the sprite stored as _necromancer; Warrior and any
    /// value outside Guardian..King give the warrior one.
    const engine::SpritePtr& GetClass(ClassHero type) const;
    /// The small class icon; Knight gives _knightMini; the fallback is the warrior one.
    const engine::SpritePtr& GetClassMini(ClassHero type) const;

    void SetPlayerHpIcon(engine::SpritePtr s) { _playerHpIcon = std::move(s); }
    void SetEnemyHpIcon(engine::SpritePtr s) { _enemyHpIcon = std::move(s); }
    void SetPixel(engine::SpritePtr s) { _pixel = std::move(s); }
    /// Fills the field of a species or class (Knight's large field is _necromancer). Values
    /// outside the enumerations are ignored.
    void SetSpecises(SpeciesHero type, engine::SpritePtr s);
    void SetSpecisesMini(SpeciesHero type, engine::SpritePtr s);
    /// The colour-blind palette's species icon, large or small.
    void SetSpecisesSafe(SpeciesHero type, bool mini, engine::SpritePtr s);
    void SetClass(ClassHero type, engine::SpritePtr s);
    void SetClassMini(ClassHero type, engine::SpritePtr s);

private:
    engine::SpritePtr* SpeciesField(SpeciesHero type, bool mini);
    engine::SpritePtr* ClassField(ClassHero type, bool mini);
    const engine::SpritePtr* SpeciesField(SpeciesHero type, bool mini) const;
    const engine::SpritePtr* ClassField(ClassHero type, bool mini) const;

    /// The colour-blind set, or null while it has none.
    const engine::SpritePtr* SafeField(SpeciesHero type, bool mini) const;

    engine::SpritePtr _playerHpIcon, _enemyHpIcon, _pixel;
    std::array<engine::SpritePtr, static_cast<size_t>(SpeciesHero::Count)> _safe, _safeMini;
    engine::SpritePtr _human, _undead, _nature, _giant, _elemental, _darkness, _nightMage_Queen, _demon, _forgotten;
    engine::SpritePtr _guardian, _hunter, _warrior, _assassin, _mage, _priest, _necromancer, _warlock, _king;
    engine::SpritePtr _guardianMini, _hunterMini, _warriorMini, _assassinMini, _mageMini, _priestMini, _knightMini,
        _warlockMini, _kingMini;
    engine::SpritePtr _humanMini, _undeadMini, _natureMini, _giantMini, _elementalMini, _darknessMini,
        _nightMage_QueenMini, _demonMini, _forgottenMini;
};
