#pragma once
#include <vector>

#include "heroes/ClassHero.h"
#include "traits/ClassActiveInfo.h"
#include "traits/ClassEffects.h"
#include "traits/ClassHeroInfo.h"

class Hero;

/// The class registry, with a player half and an enemy half: the activation rows of the last
/// count and the effect objects of the last activation. The player's rows follow every board
/// change; its effects are built 0.7 s into Ready. The enemy's are built right after each wave.
class ClassHeroHepler {
public:
    /// Fresh rows in table order (17 rows, two per class and one King row).
    static void Init();
    static void InitEnemy();
    /// Feeds one class count to every row of that class.
    static void CheckData(const ClassHeroInfo& info);
    static void CheckDataEnemy(const ClassHeroInfo& info);
    /// Raises onActiveClassUI for every player row, in order.
    static void OnShowUI();
    /// New effect objects, then each row that has heroes builds its class' effect.
    static void OnCheckActiveAttributeClass();
    static void OnCheckActiveAttributeClassEnemy();
    static void InitClass() { _effects = ClassEffects(); }
    static void InitClassEnemy() { _effectsEnemy = ClassEffects(); }
    static void CheckActiveAttribute(const ClassActiveInfo& row) { _effects.CheckActiveAttribute(row); }
    static void CheckActiveAttributeEnemy(const ClassActiveInfo& row) { _effectsEnemy.CheckActiveAttribute(row); }
    /// Applies a half's effects to one hero at its battle start (before the species effects).
    static void OnBonus(Hero* hero) { _effects.OnBonus(hero); }
    static void OnBonusEnemy(Hero* hero) { _effectsEnemy.OnBonus(hero); }
    /// A fresh, inactive set of player effects.
    static void Clear() { InitClass(); }
    /// The class whose rows count as active at any count.
    static bool IsSpecical(ClassHero type) { return type == ClassHero::King; }
    /// Every active row of both halves to the log.
    static void Log();
    /// Back to the start of the process: no rows, inactive effects.
    static void Reset();

    static const std::vector<ClassActiveInfo>& Datas() { return _datas; }
    static const std::vector<ClassActiveInfo>& DatasEnemy() { return _datasEnemy; }
    static const ClassEffects& Effects() { return _effects; }
    static const ClassEffects& EffectsEnemy() { return _effectsEnemy; }

private:
    static inline std::vector<ClassActiveInfo> _datas;
    static inline std::vector<ClassActiveInfo> _datasEnemy;
    // Value sets rather than none-until-first-activation, so a start before any activation
    // simply applies nothing.
    static inline ClassEffects _effects;
    static inline ClassEffects _effectsEnemy;
};
