/*
 * Checks the version rule and the JSON reader on their own, then the start-up gate that fetches a
 * version document and either shows the update panel or loads the menu. The fixture registers both
 * scenes, MakeGate builds a gate with its panel, and Decide runs frames until the gate leaves its
 * Idle and Waiting states. A failed, late or unreadable answer leads to the menu, so only a
 * strictly greater whole number holds the player back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/GameVersion.h"
#include "frontend/SceneLoader.h"
#include "frontend/VersionUpdate.h"
#include "services/GameSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

using engine::World;
using State = VersionUpdate::State;

namespace {

// Both sides must read completely as an int and the document's must be strictly greater. Blanks
// around the number and one leading plus are accepted, while "8a", "1.2" and "+-8" are not.
// 99999999999 does not fit an int and counts as not newer, while 2147483646 against 2147483647
// still compares correctly at the top of the range.
TEST(GameVersionTest, TheUpdateRuleComparesIntegersOnly) {
    struct Case {
        const char* app;
        const char* document;
        bool newer;
    };
    const Case cases[] = {
        {"7", "8", true},     {"7", "7", false},    {"7", "6", false},   {"7", "1.2", false},
        {"7", "", false},     {"1.0", "8", false},  {"7", " 8 ", true},  {"7", "+8", true},
        {"-3", "-2", true},   {"7", "8a", false},   {"7", "+-8", false}, {"7", "99999999999", false},
        {"2147483646", "2147483647", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs '" + c.document + "'");
        EXPECT_EQ(GameVersion::IsNewer(c.app, c.document), c.newer);
    }
}

// Unknown keys such as "extra" are ignored and missing ones leave their field empty. Text that
// does not parse, or whose top level is not an object, gives no result at all.
TEST(GameVersionTest, DocumentsReadByFieldNameAndOnlyAsObjects) {
    auto full = GameVersion::FromJson(
        R"({"version":"8","versionIos":"9","description":"d","urlAndroid":"https://s/a","urlIos":"https://s/i","extra":1})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->version, "8");
    EXPECT_EQ(full->urlAndroid, "https://s/a");
    EXPECT_EQ(full->urlIos, "https://s/i");

    auto partial = GameVersion::FromJson(R"({"urlAndroid":"https://s/a","version":8})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->version, "");  // not text: left unset, so it never blocks
    EXPECT_EQ(partial->urlAndroid, "https://s/a");

    for (const char* bad : {"", "not json", "[1,2]", "\"8\"", "8", "null", "{\"version\":"})
        EXPECT_FALSE(GameVersion::FromJson(bad)) << bad;
    // Writes a document and reads it back, so both directions must agree on the field name.
    EXPECT_EQ(GameVersion::FromJson(GameVersion{"3", "", "x", "", ""}.ToJson())->version, "3");
}

class VersionUpdateTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An empty scene, so the objects under test are the ones MakeGate creates.
        engine::SceneManager::Register("Gate", [] {});
        engine::SceneManager::Register("MainMenu", [] { engine::GameObject::Create("Menu"); });
        engine::SceneManager::LoadScene("Gate");
        World::RunFrame();
    }

    /// A gate with an update panel, as the start-up scene lays it out.
    VersionUpdate* MakeGate(const std::string& url, const std::string& appVersion, float timeout = 10.f) {
        engine::GameObject* panel = engine::GameObject::CreateUI("UpdatePanel");
        group = panel->AddComponent<engine::CanvasGroup>();
        // Hidden from the start; the menu cases later check that the gate left it so.
        panel->SetActive(false);
        auto* gate = engine::GameObject::Create("VersionUpdate")->AddComponent<VersionUpdate>();
        // Set before any further frame runs, so a request started from a frame finds its address,
        // version and time-out in place.
        gate->m_url = url;
        gate->m_appVersion = appVersion;
        gate->m_timeout = timeout;
        gate->m_canvasGroup = group;
        return gate;
    }

    /// Runs frames until the gate has decided; the decision, or none after `seconds` of wall time.
    std::optional<State> Decide(VersionUpdate* gate, double seconds = 5.0) {
        // The frames may destroy the gate. The reference then turns false, the condition cannot be
        // met and the wait ends with no decision instead of reading a dead object.
        engine::Ref<VersionUpdate> ref = gate;
        bool done = ct::test::WaitUntil([&] { return ref && ref->CurrentState() != State::Waiting && ref->CurrentState() != State::Idle; },
                                        [] { World::RunFrame(); }, seconds);
        if (!done) return std::nullopt;
        return ref->CurrentState();
    }

    engine::Ref<engine::CanvasGroup> group;
};

// Runs one gate per row, with the app at version 7, against a server that gives the row's answer.
TEST_F(VersionUpdateTest, TheServedDocumentDecidesBetweenPanelAndMenu) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        State expected;
    };
    // The last row sends a newer version with status 500: the status has to be judged before the
    // body, or the panel would appear.
    const Case cases[] = {
        {"newer version", 200, R"({"version":"8","urlAndroid":"https://store.example/ct"})", State::UpdateShown},
        {"same version", 200, R"({"version":"7"})", State::MenuLoading},
        {"older version", 200, R"({"version":"6"})", State::MenuLoading},
        {"dotted version", 200, R"({"version":"1.2"})", State::MenuLoading},
        {"empty version", 200, R"({"version":""})", State::MenuLoading},
        {"no version key", 200, R"({"description":"x"})", State::MenuLoading},
        {"not json", 200, "<html>oops</html>", State::MenuLoading},
        {"not an object", 200, R"(["8"])", State::MenuLoading},
        {"missing document", 404, "", State::MenuLoading},
        {"server error", 500, R"({"version":"8"})", State::MenuLoading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round only, so the handler's reference to c stays valid as long as the
        // server can call it.
        ct::test::LoopbackServer server([&](httplib::Server& s) {
            s.Get("/version.json", [&](const httplib::Request&, httplib::Response& r) {
                r.status = c.status;
                r.set_content(c.body, "application/json");
            });
        });
        VersionUpdate* gate = MakeGate(server.Url("/version.json"), "7");
        auto decided = Decide(gate);
        // Must hold before the optional is read.
        ASSERT_TRUE(decided);
        EXPECT_EQ(*decided, c.expected);
        if (c.expected == State::UpdateShown) {
            // At 60 frames a second, 40 frames take about 0.67 s.
            World::RunFrames(40);  // the panel fades in over 0.5 s and stays; no load starts
            EXPECT_TRUE(group->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(group->alpha(), 1.f);
            EXPECT_FALSE(SceneLoader::IsLoading());
            EXPECT_EQ(gate->m_gameVersion.urlAndroid, "https://store.example/ct");
        } else {
            EXPECT_FALSE(group->gameObject()->activeSelf());
            // Read right after the decision, with no further frame run, so the load is still under
            // way.
            EXPECT_TRUE(SceneLoader::IsLoading());
            EXPECT_EQ(SceneLoader::Instance()->SceneName(), "MainMenu");
        }
        // Next case from a fresh world.
        World::Reset();
        engine::SceneManager::LoadScene("Gate");
        World::RunFrame();
    }
}

TEST_F(VersionUpdateTest, AServerThatNeverAnswersIsLeftAfterTheTimeOut) {
    // Atomic because the handler reads it on a server thread while the test writes it. Declared
    // before the server, so it is destroyed after it.
    std::atomic<bool> release{false};
    ct::test::LoopbackServer server([&](httplib::Server& s) {
        s.Get("/version.json", [&](const httplib::Request&, httplib::Response& r) {
            // Holds the answer until the test is over (bounded, so the server can always stop).
            for (int i = 0; i < 1500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.set_content(R"({"version":"8"})", "application/json");
        });
    });
    // The held answer names version 8, which would show the panel; ending in the menu therefore
    // proves the gate went on without it.
    VersionUpdate* gate = MakeGate(server.Url("/version.json"), "7", 0.3f);
    auto begin = std::chrono::steady_clock::now();
    auto decided = Decide(gate, 3.0);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Set before the assertion, which returns on failure; otherwise the handler could go on
    // sleeping for up to 1500 × 10 ms = 15 s while the server shuts down.
    release = true;
    ASSERT_TRUE(decided);
    EXPECT_EQ(*decided, State::MenuLoading);
    // Slightly under the 0.3 s time-out to allow for timer rounding. The upper limit stays below
    // the 3 s that Decide waits.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 2.5);
    EXPECT_FALSE(group->gameObject()->activeSelf());
}

TEST_F(VersionUpdateTest, TheShippedDocumentNeverBlocks) {
    GameSettings::Reset();
    auto* gate = MakeGate(GameSettings::VersionDocumentUrl(), "");
    auto decided = Decide(gate);
    ASSERT_TRUE(decided);
    EXPECT_EQ(*decided, State::MenuLoading);
    EXPECT_FALSE(gate->m_gameVersion.version.empty());  // it was read, not skipped
}

// Replaces the system's URL opener with a script that notes what it is given, then clicks with
// several kinds of address.
TEST_F(VersionUpdateTest, TheUpdateButtonOpensOnlyWebAddresses) {
    ct::test::TempDir dir;
    auto record = dir / "opened.txt";
    auto opener = dir / "opener.sh";
    // Appends its first argument as one line, so a second opening would add a line and not
    // overwrite the first.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record.string() << "'\n";
    // The script needs its execute bit before it can be run.
    chmod(opener.c_str(), 0755);
    engine::Application::SetUrlOpener(opener.string());

    // The accepted address comes last, so the others have been clicked by the time its line
    // appears.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "", "https://store.example/ct"}) {
        VersionUpdate* gate = MakeGate("file:///nonexistent", "7");
        gate->m_gameVersion.urlAndroid = url;
        // Called directly with no frame in between, so no fetched document can replace the address
        // set above.
        gate->OnUpdateClicked();
    }
    // The script runs apart from the test, so its output has to be waited for.
    ASSERT_TRUE(ct::test::WaitUntil([&] { return !ct::test::ReadFile(record).empty(); }, [] {}));
    // Gives any other opening time to write its line before the whole file is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ct::test::ReadFile(record), "https://store.example/ct\n");
    engine::Application::Reset();
}

}  // namespace
