/*
 * Checks the PlayerPrefs key/value store against real SQLite files in a temporary directory:
 * persistence, damaged or foreign files, transactions and a folder without write access. The store
 * is static, so one open store serves the whole process, and a test proves that a value reached
 * the disk by calling Close and Open before reading it back. Crash tests fork: the child opens the
 * file, writes and reports over a pipe, then the parent kills it and opens the same file itself.
 * The parent must have no store open when it forks, since an SQLite connection must not be carried
 * into a child.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;
using ct::test::TempDir;

namespace {
class PlayerPrefsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, and before the `dir` member is destroyed, so no
    // open store is handed on to the next test.
    void TearDown() override { PlayerPrefs::Close(); }
    std::filesystem::path File() const { return dir / "prefs.sqlite"; }
    TempDir dir;
};

// Lists the stores that Open renamed out of the way. SQLite's `-wal` and `-shm` companion files
// are left out, so one moved store counts once.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    // `rfind` with position 0 can match only at the start of the name, which makes this a prefix
    // test.
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0 &&
            e.path().string().find("-wal") == std::string::npos && e.path().string().find("-shm") == std::string::npos)
            out.push_back(e.path());
    return out;
}
// Runs `body` in a child process and kills it once it reports ready (`SignalReady`): a crash at
// the worst moment. True when the child died of the kill and not before.
bool KilledOnceReady(const std::function<void(int readyFd)>& body) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return false;
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipeFd[0]);
        body(pipeFd[1]);
        _exit(4);  // the body was meant to wait for the kill
    }
    // Without this the parent would hold a write end itself, and `read` would block forever if the
    // child died before reporting, instead of returning 0 at end of file.
    close(pipeFd[1]);
    char got = 0;
    bool ready = read(pipeFd[0], &got, 1) == 1;
    // Sent even when no byte came, so `waitpid` cannot hang on a child that still runs. A child
    // that has already exited keeps its own status, and WIFSIGNALED then gives false.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFd[0]);
    return ready && WIFSIGNALED(status);
}

// Writes the one byte that KilledOnceReady waits for, then sleeps for good, so that the kill lands
// exactly here, before any destructor or Close.
void SignalReadyAndWait(int readyFd) {
    char ok = '1';
    if (write(readyFd, &ok, 1) != 1) _exit(3);
    // `pause` returns after a handled signal, hence the loop.
    for (;;) pause();
}
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopeningAndTypesStayApart) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    PlayerPrefs::SetInt("i", -42);
    PlayerPrefs::SetFloat("f", 0.25f);
    PlayerPrefs::SetString("s", "héllo \"quoted\"");
    // A key with a quote and an SQL statement in it must be stored as plain text; the read after
    // reopening would fail if it were run as SQL.
    PlayerPrefs::SetString("x'); DROP TABLE prefs;--", "kept");
    PlayerPrefs::SetInt("i", 2147483647);  // overwrite keeps one row
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("i", 0), 2147483647);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f", 0.f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("s", ""), "héllo \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetString("x'); DROP TABLE prefs;--", ""), "kept");
    // A value of another type reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 5), 5);
    // The two number types are kept apart as well: the stored int is not converted to a float.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");

    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    // Reopening shows that DeleteAll emptied the file and not just what the process held.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, WriteSurvivesProcessKilledRightAfterIt) {
    ASSERT_TRUE(KilledOnceReady([&](int readyFd) {
        // Failures in the child are not seen by the parent's test run, so results go unchecked
        // here and the reads below decide.
        PlayerPrefs::Open(File());
        PlayerPrefs::SetInt("Coin", 1234);
        PlayerPrefs::SetString("Version", "7");
        SignalReadyAndWait(readyFd);  // killed here, with the connection still open
    }));

    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 1234);
    EXPECT_EQ(PlayerPrefs::GetString("Version", ""), "7");
}

TEST_F(PlayerPrefsTest, CorruptStoreIsMovedAsideAndDefaultsRead) {
    {
        // The inner scope closes the stream, so all the bytes are in the file before Open looks at
        // it.
        std::ofstream out(File(), std::ios::binary);
        for (int i = 0; i < 200; ++i) out << "this is not a settings store ";
    }
    engine::LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(log.Count("unreadable"), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 3), 3);
    auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The old bytes are still there, so the file was renamed rather than deleted.
    EXPECT_NE(ct::test::ReadFile(aside[0]).find("not a settings store"), std::string::npos);

    PlayerPrefs::SetInt("Coin", 9);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 9);
}

TEST_F(PlayerPrefsTest, SomethingThatIsNoFileAtItsPlaceIsMovedAside) {
    // Makes `prefs.sqlite` itself a folder, and one that is not empty.
    std::filesystem::create_directories(File() / "junk");
    engine::LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(log.Count("unreadable"), 1u);
    EXPECT_EQ(MovedAside(dir.path()).size(), 1u);
    PlayerPrefs::SetString("k", "v");
    EXPECT_EQ(PlayerPrefs::GetString("k", ""), "v");
    EXPECT_EQ(PlayerPrefs::StorePath(), File());
}

TEST_F(PlayerPrefsTest, StoreThatCannotBeMadeKeepsValuesInMemory) {
    // The path opened below runs through this regular file, so no folder or store can be created
    // there.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir / "blocker" / "prefs.sqlite"));
    EXPECT_EQ(log.Count("in memory only"), 1u);
    PlayerPrefs::SetInt("k", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 0), 4);
    // An empty path marks the memory-only state, while Set and Get go on working.
    EXPECT_TRUE(PlayerPrefs::StorePath().empty());
}

TEST_F(PlayerPrefsTest, StoreOfSomeoneElsesTablesIsMovedAside) {
    // Each layout is a valid database whose `prefs` cannot serve: one lacks the columns, one is a
    // view, and one has an extra NOT NULL column that an insert of key and value alone would
    // violate.
    for (const char* layout : {"CREATE TABLE prefs(id INTEGER, name TEXT);", "CREATE VIEW prefs AS SELECT 1 AS key;",
                               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra NOT NULL);"}) {
        // Starts each round with an empty folder, so the count of one moved store below belongs to
        // this layout only.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, layout, nullptr, nullptr, nullptr), SQLITE_OK) << layout;
        sqlite3_close(db);

        engine::LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(File())) << layout;
        EXPECT_EQ(log.Count("unreadable"), 1u) << layout;
        EXPECT_EQ(MovedAside(dir.path()).size(), 1u) << layout;
        PlayerPrefs::SetInt("Coin", 12);
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(File()));
        EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 12) << layout;
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, WritesInOneTransactionLandTogetherOrNotAtAll) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("Coin", 5);
    EXPECT_TRUE(PlayerPrefs::Atomically([] {
        // Reads 5 inside the transaction and writes 15, the value expected at the end.
        PlayerPrefs::SetInt("Coin", PlayerPrefs::GetInt("Coin", 0) + 10);
        EXPECT_TRUE(PlayerPrefs::Atomically([] { PlayerPrefs::SetInt("Cash", 3); }));  // joins the outer one
    }));
    PlayerPrefs::Close();

    // Killed between the writes of a transaction: the store keeps what it had before it.
    ASSERT_TRUE(KilledOnceReady([&](int readyFd) {
        PlayerPrefs::Open(File());
        PlayerPrefs::Atomically([&] {
            PlayerPrefs::SetInt("Coin", 999);
            PlayerPrefs::SetInt("Cash", 999);
            // The child dies inside the lambda, so the outer Atomically never gets to commit.
            SignalReadyAndWait(readyFd);
        });
    }));

    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 3);
}

TEST_F(PlayerPrefsTest, ReadOnlyStoreIsReadAndSaysOnceThatNothingIsSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("Coin", 77);
    PlayerPrefs::Close();
    // A child loses the right to write the folder: as root by becoming nobody, else by the modes.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::error_code ec;
        // Root is not held back by mode bits, so it has to change user. The group goes first,
        // because after `setuid` the process may no longer change it.
        if (geteuid() == 0) {
            std::filesystem::permissions(dir.path(), std::filesystem::perms(0755), ec);
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
        } else {
            std::filesystem::permissions(File(), std::filesystem::perms(0444), ec);
            std::filesystem::permissions(dir.path(), std::filesystem::perms(0555), ec);
        }
        engine::LogCapture log;
        // A failed EXPECT in the child would not reach the parent, so each check has its own exit
        // code, which the parent prints.
        if (!PlayerPrefs::Open(File())) _exit(11);
        if (!PlayerPrefs::IsReadOnly()) _exit(12);
        if (PlayerPrefs::GetInt("Coin", 0) != 77) _exit(13);
        PlayerPrefs::SetInt("Coin", 1);
        PlayerPrefs::SetInt("Cash", 1);
        if (PlayerPrefs::Atomically([] { PlayerPrefs::SetInt("Coin", 2); })) _exit(14);
        if (PlayerPrefs::GetInt("Coin", 0) != 77) _exit(15);
        // Two plain writes and a transaction were refused, yet a single message is allowed.
        if (log.Count("read-only") != 1u || log.Count("not saved") != 0u) _exit(16);
        if (!MovedAside(dir.path()).empty()) _exit(17);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Gives the folder its rights back, so that the parent can work in it again.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 77);
}
