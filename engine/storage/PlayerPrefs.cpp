#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {

struct Store {
    sqlite3* db = nullptr;
    std::filesystem::path path;  // empty when in memory
    bool readOnly = false;       // a store we may read but not write: writes are dropped, said once
    bool inTransaction = false;
    bool transactionFailed = false;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;

    ~Store() { Close(); }
    void Close() {
        for (sqlite3_stmt* s : {get, set, del, delAll}) sqlite3_finalize(s);
        get = set = del = delAll = nullptr;
        if (db) sqlite3_close(db);
        db = nullptr;
        readOnly = inTransaction = transactionFailed = false;
    }
};

Store store;

bool IsCorruption(int rc) {
    int primary = rc & 0xFF;
    // SQLITE_FORMAT stands for a sound SQLite file whose tables are not ours.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

/// A store is ours when its one table holds exactly the columns key and value.
bool HasOurLayout(std::string& why) {
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(store.db, "SELECT name FROM pragma_table_info('prefs')", -1, &info, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(store.db);
        return false;
    }
    std::string columns;
    while (sqlite3_step(info) == SQLITE_ROW)
        columns += (columns.empty() ? "" : ",") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    sqlite3_finalize(info);
    if (columns == "key,value") return true;
    why = "table prefs has the foreign layout (" + columns + ")";
    return false;
}

enum class Access { ReadWrite, ReadOnly, Immutable };

/// Opens the file, sets durability and checks that it is a sound store of ours. Returns the SQLite
/// result code and an explanation on failure; SQLITE_FORMAT when the file is sound but not ours.
int TryOpen(const std::string& target, std::string& why, Access access = Access::ReadWrite) {
    store.Close();
    std::string name = target;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access != Access::ReadWrite) {
        // Read-only needs a URI; immutable also reads a WAL store whose shared-memory file cannot be made.
        name = "file:" + target + (access == Access::ReadOnly ? "?mode=ro" : "?immutable=1");
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(name.c_str(), &store.db, flags, nullptr);
    auto fail = [&](int code) {
        why = store.db ? sqlite3_errmsg(store.db) : sqlite3_errstr(code);
        store.Close();
        return code ? code : SQLITE_ERROR;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(store.db, 2000);
    if (access == Access::ReadWrite) {
        // WAL with a full sync on every commit: an acknowledged write survives a crash or power cut.
        if ((rc = sqlite3_exec(store.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr,
                               nullptr)) != SQLITE_OK)
            return fail(rc);
    }
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(store.db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        store.Close();
        return SQLITE_CORRUPT;
    }
    // A file opened for writing may still turn out write-protected.
    store.readOnly = access != Access::ReadWrite || sqlite3_db_readonly(store.db, "main") == 1;
    if (!store.readOnly) {
        rc = sqlite3_exec(store.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value);", nullptr,
                          nullptr, nullptr);
        if ((rc & 0xFF) == SQLITE_ERROR) rc = SQLITE_FORMAT;  // "prefs" names something else
        if (rc != SQLITE_OK) return fail(rc);
    }
    if (!HasOurLayout(why)) {
        store.Close();
        return SQLITE_FORMAT;
    }
    auto prep = [&](const char* sql, sqlite3_stmt** out) { return sqlite3_prepare_v2(store.db, sql, -1, out, nullptr); };
    if ((rc = prep("SELECT value FROM prefs WHERE key = ?1", &store.get)) != SQLITE_OK ||
        (rc = prep("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   &store.set)) != SQLITE_OK ||
        (rc = prep("DELETE FROM prefs WHERE key = ?1", &store.del)) != SQLITE_OK ||
        (rc = prep("DELETE FROM prefs", &store.delAll)) != SQLITE_OK)
        return fail(rc);
    return SQLITE_OK;
}

/// Opens a store this process may not write, so saved progress still shows.
bool TryOpenReadOnly(const std::filesystem::path& file) {
    std::string why;
    for (Access access : {Access::ReadOnly, Access::Immutable})
        if (TryOpen(file.string(), why, access) == SQLITE_OK) return true;
    return false;
}

void SayReadOnly(const std::filesystem::path& file) {
    Log::Error("Stored settings in {} are read-only: progress is shown but cannot be saved", file.string());
}

void OpenInMemory() {
    std::string why;
    TryOpen(":memory:", why);
    store.path.clear();
}

/// Moves the store and its journal files aside; returns where it went, empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    target += ".corrupt-" + FileTimeStamp();
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = file;
        target += ".corrupt-" + FileTimeStamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideTarget, ec);
    }
    return target;
}

bool OpenAt(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    int rc = TryOpen(file.string(), why);
    if (rc == SQLITE_OK) {
        store.path = file;
        if (store.readOnly) SayReadOnly(file);
        return true;
    }
    const int primary = rc & 0xFF;
    // A store we may not write (a read-only folder or file) is healthy: read it, never move it.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM) &&
        std::filesystem::is_regular_file(file, ec) && TryOpenReadOnly(file)) {
        store.path = file;
        SayReadOnly(file);
        return true;
    }
    // A damaged file, a file of someone else's tables, or something at its place that cannot be
    // opened as one, goes aside. A busy or locked store is left alone: it is healthy and moving it
    // would lose the player's data.
    bool unusable = IsCorruption(rc) || primary == SQLITE_CANTOPEN;
    if (unusable && std::filesystem::exists(file, ec)) {
        std::filesystem::path aside = MoveAside(file);
        if (!aside.empty()) {
            std::string again;
            if (TryOpen(file.string(), again) == SQLITE_OK) {
                store.path = file;
                Log::Error("Stored settings in {} were unreadable ({}); moved to {}, starting with defaults",
                           file.string(), why, aside.string());
                return true;
            }
            why = again;
        }
    }
    Log::Error("Stored settings cannot be opened at {} ({}); this run keeps settings in memory only", file.string(), why);
    OpenInMemory();
    return false;
}

void EnsureOpen() {
    if (!store.db) OpenAt(Application::dataPath() / PlayerPrefs::kFileName);
}

/// A store found corrupt while running is moved aside and replaced, once per call.
bool RecoverFrom(int rc) {
    // Mid-transaction the earlier writes would be lost with the old file; the commit fails instead.
    if (!IsCorruption(rc) || store.path.empty() || store.inTransaction) return false;
    std::filesystem::path file = store.path;
    store.Close();
    OpenAt(file);
    return true;
}

/// Runs a bound statement to completion; returns the result code of the step.
template <class Bind>
int Run(sqlite3_stmt* Store::*which, Bind bind) {
    EnsureOpen();
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* s = store.*which;
        if (!s) return SQLITE_MISUSE;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        bind(s);
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return rc;
        if (!(attempt == 0 && RecoverFrom(rc))) return rc;
    }
    return SQLITE_ERROR;
}

void BindKey(sqlite3_stmt* s, const std::string& key) {
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

/// Reports a write that did not land; on a read-only store that was said once at opening.
void WriteFailed(const std::string& what, int rc) {
    if (store.inTransaction) store.transactionFailed = true;
    if (!store.readOnly) Log::Error("{}: {}", what, sqlite3_errstr(rc));
}

template <class Bind>
void Write(const std::string& key, Bind bindValue) {
    EnsureOpen();
    if (store.readOnly) return WriteFailed(key, SQLITE_READONLY);
    int rc = Run(&Store::set, [&](sqlite3_stmt* s) {
        BindKey(s, key);
        bindValue(s);
    });
    if (rc != SQLITE_DONE) WriteFailed("Stored setting '" + key + "' was not saved", rc);
}

/// Reads the value under key into `read` when it has the wanted SQLite type (any type for -1).
template <class Fn>
bool Read(const std::string& key, int wantedType, Fn read) {
    EnsureOpen();
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* s = store.get;
        if (!s) return false;
        sqlite3_reset(s);
        BindKey(s, key);
        int rc = sqlite3_step(s);
        bool found = false;
        if (rc == SQLITE_ROW && (wantedType < 0 || sqlite3_column_type(s, 0) == wantedType)) found = read(s);
        sqlite3_reset(s);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return found;
        if (!(attempt == 0 && RecoverFrom(rc))) {
            Log::Error("Stored setting '{}' could not be read: {}", key, sqlite3_errstr(rc));
            return false;
        }
    }
    return false;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    int out = defaultValue;
    Read(key, SQLITE_INTEGER, [&](sqlite3_stmt* s) {
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    });
    return out;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    float out = defaultValue;
    Read(key, SQLITE_FLOAT, [&](sqlite3_stmt* s) {
        out = static_cast<float>(sqlite3_column_double(s, 0));
        return true;
    });
    return out;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write(key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string out = defaultValue;
    Read(key, SQLITE_TEXT, [&](sqlite3_stmt* s) {
        const unsigned char* text = sqlite3_column_text(s, 0);
        out.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        return true;
    });
    return out;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Read(key, -1, [](sqlite3_stmt*) { return true; });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    EnsureOpen();
    if (store.readOnly) return WriteFailed(key, SQLITE_READONLY);
    int rc = Run(&Store::del, [&](sqlite3_stmt* s) { BindKey(s, key); });
    if (rc != SQLITE_DONE) WriteFailed("Stored setting '" + key + "' was not erased", rc);
}

void PlayerPrefs::DeleteAll() {
    EnsureOpen();
    if (store.readOnly) return WriteFailed("all", SQLITE_READONLY);
    int rc = Run(&Store::delAll, [](sqlite3_stmt*) {});
    if (rc != SQLITE_DONE) WriteFailed("Stored settings were not erased", rc);
}

bool PlayerPrefs::Atomically(const std::function<void()>& writes) {
    EnsureOpen();
    if (store.inTransaction) {  // joins the transaction already open
        writes();
        return !store.transactionFailed;
    }
    if (store.readOnly) {
        writes();  // each write is dropped; reading the store stays as it was
        return false;
    }
    int rc = sqlite3_exec(store.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Stored settings could not start a transaction: {}", sqlite3_errstr(rc));
        return false;
    }
    store.inTransaction = true;
    store.transactionFailed = false;
    writes();
    store.inTransaction = false;
    if (!store.transactionFailed && (rc = sqlite3_exec(store.db, "COMMIT", nullptr, nullptr, nullptr)) == SQLITE_OK)
        return true;
    if (!store.transactionFailed) Log::Error("Stored settings were not saved: {}", sqlite3_errstr(rc));
    sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
    store.transactionFailed = false;
    return false;
}

bool PlayerPrefs::IsReadOnly() {
    EnsureOpen();
    return store.readOnly;
}

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    store.Close();
    return OpenAt(file);
}

void PlayerPrefs::Close() {
    store.Close();
    store.path.clear();
}

std::filesystem::path PlayerPrefs::StorePath() { return store.db ? store.path : std::filesystem::path{}; }

}  // namespace engine
