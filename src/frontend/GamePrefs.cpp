/*
 * Reads and writes the settings through PlayerPrefs. Each named setting pairs a key from Keys with
 * a default, so an empty store reads as sound and music on, no coins or cash, and no level won.
 * The generic accessors reach the same store, so writing one of those keys through them changes
 * the named setting too.
 */
#include "frontend/GamePrefs.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "frontend/Keys.h"

using engine::PlayerPrefs;

void GamePrefs::Reset() { PlayerPrefs::DeleteAll(); }

bool GamePrefs::SoundEnabled() { return GetBool(Keys::SoundEnabled, true); }
void GamePrefs::SetSoundEnabled(bool value) { SetBool(Keys::SoundEnabled, value); }
bool GamePrefs::MusicEnabled() { return GetBool(Keys::MusicEnabled, true); }
void GamePrefs::SetMusicEnabled(bool value) { SetBool(Keys::MusicEnabled, value); }
int GamePrefs::Coin() { return PlayerPrefs::GetInt(Keys::Coin, 0); }
void GamePrefs::SetCoin(int value) { PlayerPrefs::SetInt(Keys::Coin, value); }
int GamePrefs::Cash() { return PlayerPrefs::GetInt(Keys::Cash, 0); }
void GamePrefs::SetCash(int value) { PlayerPrefs::SetInt(Keys::Cash, value); }
std::string GamePrefs::Version() { return PlayerPrefs::GetString(Keys::Version, ""); }
void GamePrefs::SetVersion(const std::string& value) { PlayerPrefs::SetString(Keys::Version, value); }

// The map's name is part of the stored key, so a change to what ToString returns would leave
// earlier progress unread.
std::string GamePrefs::ProgressKey(IdMapSelection idMap) {
    return Keys::CurrentLevelSelected + std::string(ToString(idMap));
}

// With 3 stored, a win on 2 or 3 changes nothing and a win on 4 stores 4. A negative index is
// never stored, as the value compared with is at least -1.
void GamePrefs::UpdateCurrentLevelPassed(IdMapSelection idMap, int indexLevel) {
    // Winning an earlier level again must not lower the run of opened levels.
    if (indexLevel <= GetCurrentLevelPassed(idMap)) return;
    PlayerPrefs::SetInt(ProgressKey(idMap), indexLevel);
}

int GamePrefs::GetCurrentLevelPassed(IdMapSelection idMap) {
    // Anything below -1 is a damaged value; read as "nothing won" so the first level stays open.
    return std::max(PlayerPrefs::GetInt(ProgressKey(idMap), -1), -1);
}

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default becomes 1 or 0 so that it passes through the same test as a stored number.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) > 0;
}
void GamePrefs::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
int GamePrefs::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
void GamePrefs::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
float GamePrefs::GetFloat(const std::string& key, float defaultValue) { return PlayerPrefs::GetFloat(key, defaultValue); }
void GamePrefs::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void GamePrefs::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
