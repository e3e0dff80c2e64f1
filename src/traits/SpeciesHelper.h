#pragma once
#include <vector>

#include "heroes/SpeciesHero.h"
#include "traits/SpeciesEffects.h"
#include "traits/SpeciesActiveInfo.h"
#include "traits/SpeciesHeroInfo.h"

class Hero;

/// The species registry, with a player half and an enemy half: the activation rows of the last
/// count and the effect objects of the last activation. The player's rows follow every board
/// change; its effects are built 0.7 s into Ready. The enemy's are built right after each wave.
class SpeciesHelper {
public:
    /// Fresh rows in table order (16 rows; some species repeat).
    static void Init();
    static void InitEnemy();
    /// Feeds one species count to every row of that species.
    static void CheckData(const SpeciesHeroInfo& info);
    static void CheckDataEnemy(const SpeciesHeroInfo& info);
    /// Raises onActiveSpecieseUI for every player row, in order.
    static void OnShowUI();
    /// New effect objects, then each row that has heroes builds its species' effect.
    static void OnCheckActiveAttributeSpecies();
    static void OnCheckActiveAttributeSpeciesEnemy();
    static void InitSpecies() { _effects = SpeciesEffects(); }
    static void InitSpeciesEnemy() { _effectsEnemy = SpeciesEffects(); }
    static void CheckActiveSpecies(const SpeciesActiveInfo& row) { _effects.CheckActiveSpecies(row); }
    static void CheckActiveSpeciesEnemy(const SpeciesActiveInfo& row) { _effectsEnemy.CheckActiveSpecies(row); }
    /// Applies a half's effects to one hero at its battle start (after the class effects).
    static void OnBonus(Hero* hero) { _effects.OnBonus(hero); }
    static void OnBonusEnemy(Hero* hero) { _effectsEnemy.OnBonus(hero); }
    /// A fresh, inactive set of player effects.
    static void Clear() { InitSpecies(); }
    /// The species whose rows count as active at any count.
    static bool IsSpecial(SpeciesHero species);
    /// Every active row of both halves to the log.
    static void Log();
    /// Back to the start of the process: no rows, inactive effects.
    static void Reset();

    static const std::vector<SpeciesActiveInfo>& Datas() { return _datas; }
    static const std::vector<SpeciesActiveInfo>& DatasEnemy() { return _datasEnemy; }
    static const SpeciesEffects& Effects() { return _effects; }
    static const SpeciesEffects& EffectsEnemy() { return _effectsEnemy; }

private:
    static inline std::vector<SpeciesActiveInfo> _datas;
    static inline std::vector<SpeciesActiveInfo> _datasEnemy;
    // Value sets rather than none-until-first-activation, so a start before any activation
    // simply applies nothing.
    static inline SpeciesEffects _effects;
    static inline SpeciesEffects _effectsEnemy;
};
