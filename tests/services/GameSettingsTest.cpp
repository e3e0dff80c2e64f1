/*
 * Checks that settings load from a folder's settings.json, take single overrides on top, and keep
 * their earlier state when a file or value is refused. Load, Set and ApplyOverride report through
 * a returned string, empty on success and a message otherwise. The settings are shared by the
 * whole process, so each test relies on the fixture's reset.
 */
#include "services/GameSettings.h"

#include <gtest/gtest.h>

#include "services/ServiceFixture.h"

using GameSettingsTest = ct::test::ServiceFixture;

TEST_F(GameSettingsTest, ShippedFileLoadsAndPointsAtShippedDocuments) {
    EXPECT_EQ(GameSettings::Load(CT_SOURCE_DATA_DIR), "");
    auto& s = GameSettings::Get();
    EXPECT_EQ(s.GetString(GameSettings::kAnalyticsUserId), "velmora");
    EXPECT_EQ(s.GetString(GameSettings::kAdsOutcome), "finished");
    std::string url = GameSettings::VersionDocumentUrl();
    ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
    auto doc = nlohmann::json::parse(ct::test::ReadFile(url.substr(7)));
    EXPECT_EQ(doc["version"], "1");
    EXPECT_EQ(GameSettings::StorageBucketUrl(), "file://" + (dataDir / "uploads").string() + "/");
}

TEST_F(GameSettingsTest, ContentFolderOverridesAndBadFilesChangeNothing) {
    std::ofstream(dataDir / "settings.json") << R"({"ads":{"outcome":"skipped","seconds":1},"storage":{"bucket":"https://h/b"}})";
    EXPECT_EQ(GameSettings::Load(dataDir.path()), "");
    EXPECT_EQ(GameSettings::Get().GetString(GameSettings::kAdsOutcome), "skipped");
    EXPECT_EQ(GameSettings::StorageBucketUrl(), "https://h/b/") << "the prefix always ends in /";
    EXPECT_EQ(GameSettings::ApplyOverride("ads.ready=false"), "");
    EXPECT_FALSE(GameSettings::Get().GetBool(GameSettings::kAdsReady));
    EXPECT_NE(GameSettings::ApplyOverride("ads.outcome=maybe").find("not one of"), std::string::npos);
    EXPECT_NE(GameSettings::Set("analytics.collectorUrl", "file:///tmp/x").find("not a http, https address"), std::string::npos);

    // The refused file also holds a valid outcome, "failed", so this proves nothing is applied
    // halfway.
    ct::test::TempDir other;
    std::ofstream(other / "settings.json") << R"({"ads":{"outcome":"failed"},"typo":1})";
    EXPECT_NE(GameSettings::Load(other.path()).find("unknown setting 'typo'"), std::string::npos);
    EXPECT_EQ(GameSettings::Get().GetString(GameSettings::kAdsOutcome), "skipped");
    EXPECT_EQ(GameSettings::ContentDir(), dataDir.path());
}
