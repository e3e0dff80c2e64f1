/*
 * Tests the application services that touch the system: version text, the data directory, the
 * stored device id and the opening of web addresses. Application keeps its settings in static
 * state, so the fixture resets it around a test, and files go into a temporary directory.
 * Environment variables are changed through a scope guard that puts them back.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <regex>

#include "support/TempDir.h"

using engine::Application;
using ct::test::TempDir;

namespace {
/// Sets or clears an environment variable for the scope.
class EnvVar {
public:
    // The old value is copied because setenv may invalidate the pointer that getenv returned. An
    // empty _old means the variable was not set, so the destructor unsets it again. The name is
    // kept as a bare pointer and must outlive the guard; the callers pass literals.
    EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = getenv(name)) _old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
    TempDir dir;
};
}  // namespace

TEST_F(ApplicationTest, VersionTextIsTheBuildNumber) {
    EXPECT_EQ(Application::version(), CT_BUILD_NUMBER);
    EXPECT_EQ(Application::versionName(), CT_VERSION);
}

TEST_F(ApplicationTest, DataDirectoryResolution) {
    struct Case {
        const char* name;
        std::optional<std::string> overrideDir, xdg, home;
        std::string expected;
    };
    std::string d = dir.path().string();
    Case cases[] = {
        {"--data-dir wins", d + "/cli", d + "/xdg", d + "/home", d + "/cli"},
        {"XDG_DATA_HOME next", std::nullopt, d + "/xdg", d + "/home", d + "/xdg/crystal-tactics"},
        {"relative XDG ignored", std::nullopt, std::string("rel/xdg"), d + "/home", d + "/home/.local/share/crystal-tactics"},
        {"empty XDG ignored", std::nullopt, std::string(""), d + "/home", d + "/home/.local/share/crystal-tactics"},
        {"home last", std::nullopt, std::nullopt, d + "/home", d + "/home/.local/share/crystal-tactics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both guards last for one pass of the loop. Reset comes after them so that the directory
        // is worked out afresh from the new environment, and the override is applied last because
        // Reset would drop it.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        Application::Reset();
        if (c.overrideDir) Application::SetDataDirectory(*c.overrideDir);
        EXPECT_EQ(Application::dataPath().string(), c.expected);
        // The case did not create this directory itself, so resolving the path must also have made
        // it.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKept) {
    Application::SetDataDirectory(dir.path());
    std::string id = Application::deviceUniqueIdentifier();
    // The form of a random UUID: the third group starts with the version digit 4, and the fourth
    // with the variant 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
    // Drops the id held in memory, so the next read has to come from the file.
    Application::Reset();
    Application::SetDataDirectory(dir.path());
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id) << "read back from the data directory";

    // Another directory means another install: another id.
    Application::SetDataDirectory(dir / "other");
    // No Reset happens here, so changing the directory alone must be enough to forget the
    // remembered id.
    EXPECT_NE(Application::deviceUniqueIdentifier(), id);

    // A damaged id file is replaced by a fresh UUID, never used as it stands.
    std::filesystem::create_directories(dir / "broken");
    std::ofstream(dir / "broken" / "device-id") << "../../etc\n";
    Application::SetDataDirectory(dir / "broken");
    std::string fresh = Application::deviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_EQ(fresh.find('/'), std::string::npos);
}

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.com/page?a=1&b=2", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"--help", false},
        {"", false},
    };
    // The scheme is matched without regard to case, a host must follow it, and spaces or line
    // breaks are refused. An address such as --help could be read as an option by the opener.
    for (const Case& c : cases) EXPECT_EQ(Application::IsOpenableUrl(c.url), c.openable) << c.url;
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
}

TEST_F(ApplicationTest, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
    std::filesystem::path record = dir / "opened.txt";
    std::filesystem::path opener = dir / "opener.sh";
    // The script records its argument count and first argument, so 1| followed by the address
    // shows that it arrived whole. The temporary stream closes at the end of this statement, which
    // completes the file before it is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << "'\n";
    chmod(opener.c_str(), 0755);
    Application::SetUrlOpener(opener.string());
    // Shell syntax in the address must reach the opener verbatim and run nothing.
    std::string url = "https://example.com/?q=$(touch%20x);touch${IFS}pwned&a=`id`";
    ASSERT_TRUE(Application::OpenURL(url));
    // OpenURL can return before the opener has written its record, so the test waits for more than
    // the leading 1| to appear.
    ASSERT_TRUE(ct::test::WaitUntil([&] { return ct::test::ReadFile(record).size() > 2; }, [] {}));
    EXPECT_EQ(ct::test::ReadFile(record), "1|" + url);
    // A shell reading the address would have run the touch and left this file in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // The address is acceptable here, so the false result comes from the opener that cannot be
    // started.
    Application::SetUrlOpener((dir / "missing-opener").string());
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}
