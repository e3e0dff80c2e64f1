#include <gtest/gtest.h>

#include "services/PrimaryAnalytics.h"
#include "services/SecondaryAnalytics.h"
#include "services/ServiceFixture.h"

namespace {
class AnalyticsTest : public ct::test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        PrimaryAnalytics::Service().ResetAnalyticsData();
        SecondaryAnalytics::Service().ResetAnalyticsData();
    }
    std::vector<nlohmann::json> Primary() const { return JsonLines(dataDir / "analytics" / "primary.jsonl"); }
    std::vector<nlohmann::json> Secondary() const { return JsonLines(dataDir / "analytics" / "secondary.jsonl"); }
};
}  // namespace

TEST_F(AnalyticsTest, PrimaryEventsAsListed) {
    PrimaryAnalytics* pa = PrimaryAnalytics::Instance();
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
    ASSERT_EQ(GameSettings::Set(GameSettings::kAnalyticsUserId, "tester"), "");
    PrimaryAnalytics* pa = PrimaryAnalytics::Instance();
    EXPECT_FALSE(pa->m_firebaseInitialized);
    pa->InitializeFirebase();
    AnalyticsSink& s = PrimaryAnalytics::Service();
    EXPECT_TRUE(pa->m_firebaseInitialized);
    EXPECT_TRUE(s.CollectionEnabled());
    EXPECT_EQ(s.UserId(), "tester");
    ASSERT_EQ(s.UserProperties().size(), 1u);
    EXPECT_EQ(s.UserProperties()[0], (std::pair<std::string, std::string>{"sign_up_method", "Google"}));
    EXPECT_FLOAT_EQ(s.MinimumSessionDuration(), 10.f);
    EXPECT_FLOAT_EQ(s.SessionTimeoutDuration(), 1800.f);
    pa->EventLose(IdMapSelection::Crystal, 0, 4);
    EXPECT_EQ(Primary().back()["userId"], "tester");

    pa->ResetAnalyticsData();
    EXPECT_FALSE(std::filesystem::exists(dataDir / "analytics" / "primary.jsonl"));
    EXPECT_EQ(s.UserId(), "");
}

TEST_F(AnalyticsTest, SecondaryEventsAsListed) {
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
        EXPECT_EQ(lines[i]["params"].get<Data>(), cases[i].data) << cases[i].event;
        EXPECT_EQ(lines[i]["userId"], "velmora");
    }
}

TEST_F(AnalyticsTest, UnwritableFileLogsAndGoesOn) {
    std::filesystem::create_directories(dataDir / "analytics" / "secondary.jsonl");  // a folder in the way
    engine::LogCapture log;
    SecondaryAnalytics::GameOver(3);
    EXPECT_EQ(log.Count("Analytics event 'GameOver' was not recorded"), 1u);
    PrimaryAnalytics::Instance()->EventViewAds("x");
    EXPECT_EQ(Primary().size(), 1u);
}
