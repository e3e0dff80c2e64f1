#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The device's stored settings: integers, floats and strings by text key, in a SQLite file in
/// the data directory. Every write is its own committed transaction and is on disk when the call
/// returns. A store that cannot be read, or holds someone else's tables, is moved aside with a time
/// stamp in its name, one error is logged and the game goes on with defaults. A store that may be
/// read but not written is read, and said once; a store that cannot be made at all keeps this
/// run's values in memory. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    /// A value of another type under the key reads as the default, as does a missing key.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Nothing to do: writes are durable on return. Kept for callers used to asking.
    static void Save() {}
    /// Runs `writes` as one transaction, so a crash keeps all of them or none. Nested calls join
    /// the outer one. False when nothing was saved (a write failed, or the store is read-only).
    static bool Atomically(const std::function<void()>& writes);
    /// True when the store can be read but not written (a read-only data folder or file).
    static bool IsReadOnly();

    /// Opens (or re-opens) the store at `file`; false when it fell back to memory.
    /// Without a call, the first access opens dataPath()/prefs.sqlite.
    static bool Open(const std::filesystem::path& file);
    static void Close();
    /// The file in use; empty while closed or in memory.
    static std::filesystem::path StorePath();
};

}  // namespace engine
