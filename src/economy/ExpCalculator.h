#pragma once
#include <memory>

#include "economy/ExpConfig.h"

/// The player's experience and level for the running match. One per process; the battle manager
/// resets it at every match start (Clear, then Config and MaxLevel).
class ExpCalculator {
public:
    /// 0-based row index of the current level; the player sees Level() + 1.
    static int Level() { return _level; }
    static void SetLevel(int level) { _level = level; }
    static int MaxLevel() { return _maxLevel; }
    static void SetMaxLevel(int maxLevel) { _maxLevel = maxLevel; }
    static const std::shared_ptr<const ExpConfig>& Config() { return _config; }
    static void SetConfig(std::shared_ptr<const ExpConfig> config) { _config = std::move(config); }
    static bool IsMaxLevel() { return _maxLevel == _level + 1; }

    static inline int currentExp = 0;  // experience toward the next level
    static inline int totalExp = 0;    // experience the next level needs; 0 = not yet set

    static void Clear();
    /// Adds experience and levels up as often as it reaches; raises OnExpUp per level gained and
    /// ExpUpdated once. Refused with an error line when the table cannot serve it.
    static void AddExp(int value);

    /// Clear() and forget the table (tests, between simulated matches).
    static void Reset();

private:
    static inline int _level = 0;
    static inline int _maxLevel = 0;
    static inline std::shared_ptr<const ExpConfig> _config;
};
