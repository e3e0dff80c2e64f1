/*
 * Sends events through two analytics front ends and reads back what their sinks wrote, one JSON
 * object per line in a file for each sink. Table tests send every case first and then match line i
 * with case i, so the order of writing counts. The collector tests add a loopback HTTP server and
 * follow events from the outbox file to the server, through a refusal and a restart. Network work
 * goes on in the background there, so those tests run frames until a condition holds.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "services/PrimaryAnalytics.h"
#include "services/SecondaryAnalytics.h"
#include "services/ServiceFixture.h"
#include "support/LoopbackServer.h"

namespace {
class AnalyticsTest : public ct::test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The sinks are reached through static accessors and can outlive a test. Without the
        // reset, a user id set by one test could leak into the next, which expects none.
        PrimaryAnalytics::Service().ResetAnalyticsData();
        SecondaryAnalytics::Service().ResetAnalyticsData();
    }
    // Reads the file afresh on each call, so a test can call it again after sending more events.
    std::vector<nlohmann::json> Primary() const { return JsonLines(dataDir / "analytics" / "primary.jsonl"); }
    std::vector<nlohmann::json> Secondary() const { return JsonLines(dataDir / "analytics" / "secondary.jsonl"); }
};
}  // namespace

TEST_F(AnalyticsTest, PrimaryEventsAsListed) {
    PrimaryAnalytics* pa = PrimaryAnalytics::Instance();
    // One call and the single parameter it must produce. Match values join map and numbers with
    // underscores: Zelphy, 0, 3 becomes "Zelphy_0_3". EventLevel uses the same text as event name,
    // parameter name and value.
    struct Case {
        std::function<void()> send;
        const char* event;
        const char* param;
        const char* value;
    } cases[] = {
        {[&] { pa->EventWin(IdMapSelection::Zelphy, 0, 3); }, "level_win_lose", "win", "Zelphy_0_3"},
        {[&] { pa->EventLose(IdMapSelection::Crystal, 0, 4); }, "level_win_lose", "lose", "Crystal_0_4"},
        {[&] { pa->EventQuitCanel(IdMapSelection::RangeOfFire, 1, 9); }, "level_win_lose", "quitMatch", "RangeOfFire_1_9"},
        {[&] { pa->EventLevel(IdMapSelection::RangeOfFire, 2); }, "RangeOfFire_2", "RangeOfFire_2", "RangeOfFire_2"},
        {[&] { pa->EventViewAds("ViewAdsToRandomHero"); }, "view_ads", "count", "ViewAdsToRandomHero"},
    };
    for (auto& c : cases) c.send();
    auto lines = Primary();
    // This must stop the test on a mismatch: the loop runs over the lines, so a surplus line would
    // index past the end of cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].event);
        EXPECT_EQ(lines[i]["event"], cases[i].event);
        ASSERT_EQ(lines[i]["params"].size(), 1u) << "exactly one text parameter";
        EXPECT_EQ(lines[i]["params"][cases[i].param], cases[i].value);
        EXPECT_TRUE(lines[i]["time"].is_string());
        EXPECT_TRUE(lines[i]["userId"].is_null()) << "no user id before initialisation";
    }
    pa->AnalyticsLogin();
    EXPECT_EQ(Primary().back()["event"], "login");
}

TEST_F(AnalyticsTest, InitialisationSetsUserIdPropertyAndSessions) {
    // The id has to be in the settings before InitializeFirebase, which hands it to the sink. Set
    // returns an error text, empty on success.
    ASSERT_EQ(GameSettings::Set(GameSettings::kAnalyticsUserId, "tester"), "");
    PrimaryAnalytics* pa = PrimaryAnalytics::Instance();
    EXPECT_FALSE(pa->m_firebaseInitialized);
    pa->InitializeFirebase();
    // A reference to the sink behind pa, so the checks below see what pa changes, including the
    // reset at the end.
    AnalyticsSink& s = PrimaryAnalytics::Service();
    EXPECT_TRUE(pa->m_firebaseInitialized);
    EXPECT_TRUE(s.CollectionEnabled());
    EXPECT_EQ(s.UserId(), "tester");
    ASSERT_EQ(s.UserProperties().size(), 1u);
    EXPECT_EQ(s.UserProperties()[0], (std::pair<std::string, std::string>{"sign_up_method", "Google"}));
    EXPECT_FLOAT_EQ(s.MinimumSessionDuration(), 10.f);
    EXPECT_FLOAT_EQ(s.SessionTimeoutDuration(), 1800.f);
    // Lines written after initialisation carry the id, where the same call before it writes null.
    pa->EventLose(IdMapSelection::Crystal, 0, 4);
    EXPECT_EQ(Primary().back()["userId"], "tester");

    // The reset removes the file as well as the id held in memory.
    pa->ResetAnalyticsData();
    EXPECT_FALSE(std::filesystem::exists(dataDir / "analytics" / "primary.jsonl"));
    EXPECT_EQ(s.UserId(), "");
}

TEST_F(AnalyticsTest, SecondaryEventsAsListed) {
    // Data is the complete parameter set of the event. Numbers get a text prefix, so
    // PassedLevel(3) gives "level_3"; RoundLose and GameOver both use "round_", under different
    // keys.
    struct Case {
        std::function<void()> send;
        const char* event;
        std::map<std::string, std::string> data;
    } cases[] = {
        {[] { SecondaryAnalytics::OnClickButton("Play"); }, "ClickButton", {{"button", "Play"}}},
        {[] { SecondaryAnalytics::OnMainMenuShare(); }, "OnShare", {{"share", "MainMenuShare"}}},
        {[] { SecondaryAnalytics::OnClickRateUs("r"); }, "RateUs", {{"button", "r"}}},
        {[] { SecondaryAnalytics::OnClickPromotion("p"); }, "Promotion", {{"button", "p"}}},
        {[] { SecondaryAnalytics::BuyNoAds(); }, "BuyNoAds", {{"BuyNoAds", "BuyNoAds"}}},
        {[] { SecondaryAnalytics::LikeGame(); }, "LikeGame", {{"LikeGame", "LikeGame"}}},
        {[] { SecondaryAnalytics::RestoreIAP(); }, "RestoreIAP", {{"RestoreIAP", "RestoreIAP"}}},
        {[] { SecondaryAnalytics::MoreGame(); }, "MoreGame", {}},
        {[] { SecondaryAnalytics::WatchVideoAds("ViewAdsToRandomHero"); }, "WatchVideoAds", {{"WatchVideoAds", "WatchVideoAds_ViewAdsToRandomHero"}}},
        {[] { SecondaryAnalytics::PassedLevel(3); }, "PassedLevel", {{"levels", "level_3"}}},
        {[] { SecondaryAnalytics::RoundLose(4); }, "RoundLose", {{"round", "round_4"}}},
        {[] { SecondaryAnalytics::GameOver(12); }, "GameOver", {{"match", "round_12"}}},
    };
    for (auto& c : cases) c.send();
    auto lines = Secondary();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], cases[i].event);
        using Data = std::map<std::string, std::string>;
        // Comparing whole maps also catches a parameter too many. The conversion throws unless
        // params is an object, so an event without data, MoreGame, has to write {} and not null.
        EXPECT_EQ(lines[i]["params"].get<Data>(), cases[i].data) << cases[i].event;
        // No initialisation ran in this test, yet these lines carry an id, unlike the primary
        // ones, which hold null until InitializeFirebase.
        EXPECT_EQ(lines[i]["userId"], "velmora");
    }
}

TEST_F(AnalyticsTest, UnwritableFileLogsAndGoesOn) {
    // A directory at the file's own path makes opening it fail whatever rights the test runs with.
    std::filesystem::create_directories(dataDir / "analytics" / "secondary.jsonl");  // a folder in the way
    engine::LogCapture log;
    SecondaryAnalytics::GameOver(3);
    EXPECT_EQ(log.Count("Analytics event 'GameOver' was not recorded"), 1u);
    // The primary sink has a file of its own, so the secondary one's failure must not cost it an
    // event.
    PrimaryAnalytics::Instance()->EventViewAds("x");
    EXPECT_EQ(Primary().size(), 1u);
}

namespace {
/// A collector on the loopback that refuses its first `failures` posts and records the rest.
struct Collector {
    explicit Collector(int failures)
        : refusals(failures), server([this](httplib::Server& s) {
              s.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
                  // The handler runs on the server's side while the test polls Posts and Lines, so
                  // both sides take the mutex before touching the counters or the body.
                  std::lock_guard lock(mutex);
                  // Refused posts count too, which lets a test tell a retry from a first try;
                  // their bodies are dropped.
                  ++posts;
                  if (refusals > 0) {
                      --refusals;
                      res.status = 503;
                      return;
                  }
                  service = req.get_header_value(AnalyticsCollector::kServiceHeader);
                  type = req.get_header_value("Content-Type");
                  // Batches are simply joined. This works because each sent line ends in a
                  // newline, so the next batch starts on a line of its own.
                  body += req.body;
              });
          }) {}
    int Posts() {
        std::lock_guard lock(mutex);
        return posts;
    }
    std::vector<nlohmann::json> Lines() {
        std::lock_guard lock(mutex);
        std::vector<nlohmann::json> out;
        std::istringstream in(body);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::mutex mutex;
    int refusals = 0, posts = 0;
    std::string body, service, type;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the mutex,
    // counters and strings that the handler uses exist before the server and go after it.
    ct::test::LoopbackServer server;
};
}  // namespace

TEST_F(AnalyticsTest, CollectorGetsEveryEventAsJsonLinesAndRetriesFromTheOutbox) {
    // One refusal: the first post gets 503 and the second is accepted, which makes the two posts
    // counted at the end.
    Collector collector(1);
    ASSERT_EQ(GameSettings::Set(GameSettings::kAnalyticsCollectorUrl, collector.server.Url("/events")), "");
    AnalyticsCollector& outbox = PrimaryAnalytics::Service().Collector();
    // A short delay keeps the test quick while leaving a gap in which the refused events can be
    // seen waiting in the outbox.
    outbox.SetRetryDelay(std::chrono::milliseconds(50));
    PrimaryAnalytics* pa = PrimaryAnalytics::Instance();
    pa->EventLevel(IdMapSelection::Zelphy, 0);
    // Never waits for the network: the event is on disk and on its way, the call has returned.
    EXPECT_TRUE(outbox.Sending());
    pa->EventLose(IdMapSelection::Crystal, 1, 4);
    // The server counts a post before the sender has handled the answer, so the count alone is not
    // enough; Sending turning false shows that the refusal was processed.
    ASSERT_TRUE(FramesUntil([&] { return collector.Posts() >= 1 && !outbox.Sending(); }));
    // Refused: both events wait in the outbox for the next try.
    EXPECT_TRUE(collector.Lines().empty());
    EXPECT_TRUE(std::filesystem::exists(outbox.OutboxPath()));
    // Both conditions are needed: the lines reach the server before the outbox learns of the
    // success and removes its file.
    ASSERT_TRUE(FramesUntil([&] { return collector.Lines().size() == 2 && !std::filesystem::exists(outbox.OutboxPath()); }));
    auto lines = collector.Lines();
    EXPECT_EQ(lines[0]["event"], "Zelphy_0");
    EXPECT_EQ(lines[1]["params"]["lose"], "Crystal_1_4");
    EXPECT_EQ(lines, Primary()) << "the collector gets the very lines of the local file";
    EXPECT_EQ(collector.service, "primary");
    EXPECT_EQ(collector.type, "application/x-ndjson");
    EXPECT_EQ(collector.Posts(), 2) << "the refused batch went again as one";
}

TEST_F(AnalyticsTest, EventsLeftInTheOutboxGoOutOnTheNextRunAndNothingIsQueuedWithoutACollector) {
    SecondaryAnalytics::GameOver(3);
    AnalyticsCollector& outbox = SecondaryAnalytics::Service().Collector();
    EXPECT_FALSE(std::filesystem::exists(outbox.OutboxPath())) << "files only when no collector is set";
    // An earlier run's unsent line, and one cut off by a crash mid-write, which must wait.
    std::filesystem::create_directories(outbox.OutboxPath().parent_path());
    // The second line has no closing newline, which is what marks it as incomplete.
    std::ofstream(outbox.OutboxPath()) << R"({"event":"RoundLose"})" << "\n" << R"({"event":"Gam)";
    Collector collector(0);
    ASSERT_EQ(GameSettings::Set(GameSettings::kAnalyticsCollectorUrl, collector.server.Url("/events")), "");
    // A second object on the same outbox file plays the next start of the program. No event is
    // sent through it, so picking up the old line has to begin without one.
    AnalyticsCollector nextRun("analytics/secondary.outbox.jsonl", "secondary");
    ASSERT_TRUE(FramesUntil([&] { return collector.Lines().size() == 1; }));
    EXPECT_EQ(collector.Lines()[0]["event"], "RoundLose");
    EXPECT_EQ(collector.service, "secondary");
    // The server has the line before the outbox file is rewritten, so the file is read only once
    // sending has ended.
    ASSERT_TRUE(FramesUntil([&] { return !nextRun.Sending(); }));
    EXPECT_EQ(ct::test::ReadFile(nextRun.OutboxPath()), R"({"event":"Gam)");
}
