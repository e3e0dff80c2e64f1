#pragma once
#include <string>

#include "frontend/IdMapSelection.h"

/// The one facade over the stored settings. Nothing is cached: every read goes to the store and
/// every write straight into it. Booleans are stored as 1/0 and read as "greater than 0".
class GamePrefs {
public:
    static void Init() {}
    /// Erases every key of the store, "SkipTutorial" and unknown keys included.
    static void Reset();

    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
    static int Coin();
    static void SetCoin(int value);
    static int Cash();
    static void SetCash(int value);
    static std::string Version();
    static void SetVersion(const std::string& value);

    /// Records that level `indexLevel` (from 0) of the map was won. Keeps the highest index won,
    /// so replaying an earlier level never locks levels already opened.
    static void UpdateCurrentLevelPassed(IdMapSelection idMap, int indexLevel);
    /// Index of the highest level won on the map, -1 when none.
    static int GetCurrentLevelPassed(IdMapSelection idMap);
    /// The map's progress key: Keys::CurrentLevelSelected followed by the map's name.
    static std::string ProgressKey(IdMapSelection idMap);

    // Generic accessors; the key is used as it stands (unhashed).
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
};
