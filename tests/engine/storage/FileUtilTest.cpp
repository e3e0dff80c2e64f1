/*
 * Puts a small file, an oversized one, a FIFO, symbolic links and a directory into one folder,
 * then reads them by name through ReadDataFile. The returned string is the error, empty on
 * success, and a refused read must leave the caller's text as it was.
 */
#include "engine/storage/FileUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/TempDir.h"

using ct::test::TempDir;

TEST(ReadDataFileTest, OnlyRegularFilesUnderTheLimitAreRead) {
    TempDir dir;
    std::ofstream(dir / "small.json") << "{\"a\":1}";
    std::ofstream(dir / "big.json") << std::string(2048, ' ');
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    std::filesystem::create_symlink(dir / "small.json", dir / "link.json");
    std::filesystem::create_directory(dir / "folder.json");

    const struct {
        const char* file;
        std::string error;
    } cases[] = {
        {"small.json", ""},
        {"link.json", ""},  // a link to a regular file is that file
        {"big.json", "is larger than 1024 bytes"},
        {"fifo.json", "is not a regular file"},  // and no hang waiting for a writer
        {"zero.json", "is not a regular file"},
        {"folder.json", "is not a regular file"},
        {"missing.json", "cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        // A sentinel, so that a failed read which clears or partly fills the output shows up.
        std::string text = "untouched";
        EXPECT_EQ(engine::ReadDataFile(dir / c.file, text, 1024), c.error) << c.file;
        EXPECT_EQ(text, c.error.empty() ? "{\"a\":1}" : "untouched") << c.file;
    }
    std::string text;
    // The file refused above reads whole when no limit is passed.
    EXPECT_EQ(engine::ReadDataFile(dir / "big.json", text), "");
    EXPECT_EQ(text.size(), 2048u);
}
