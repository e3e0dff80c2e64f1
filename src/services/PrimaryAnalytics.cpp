/*
 * Formats game events as short text tags and forwards them to one analytics sink shared by the
 * whole process. Map, level and round are joined into a tag, and match results share one event
 * name, so the parameter key tells them apart. InitializeFirebase configures that sink and then
 * raises the flag; the event methods do not consult the flag.
 */
#include "services/PrimaryAnalytics.h"

#include "engine/core/Log.h"
#include "services/GameSettings.h"

AnalyticsSink& PrimaryAnalytics::Service() {
    // Built on the first call and kept, so settings made through one call hold for later events.
    static AnalyticsSink sink("analytics/primary.jsonl");
    return sink;
}

std::string PrimaryAnalytics::LevelTag(IdMapSelection chapterId, int level) {
    return std::string(ToString(chapterId)) + "_" + std::to_string(level);
}

std::string PrimaryAnalytics::MatchTag(IdMapSelection chapterId, int level, int round) {
    return LevelTag(chapterId, level) + "_" + std::to_string(round);
}

void PrimaryAnalytics::InitializeFirebase() {
    AnalyticsSink& s = Service();
    engine::Log::Info("Enabling data collection.");
    s.SetAnalyticsCollectionEnabled(true);
    engine::Log::Info("Set user properties.");
    s.SetUserProperty("sign_up_method", "Google");
    // The id is read once here; a later change in the settings needs another call.
    s.SetUserId(GameSettings::Get().GetString(GameSettings::kAnalyticsUserId));
    s.SetMinimumSessionDuration(10.f);
    // 30 * 60 gives 1800, half an hour in seconds.
    s.SetSessionTimeoutDuration(30.f * 60.f);
    m_firebaseInitialized = true;
}

void PrimaryAnalytics::AnalyticsLogin() {
    engine::Log::Info("Logging a login event.");
    Service().LogEvent("login", {});
}

void PrimaryAnalytics::EventWin(IdMapSelection chapterId, int level, int round) {
    Service().LogEvent("level_win_lose", {{"win", MatchTag(chapterId, level, round)}});
}

void PrimaryAnalytics::EventLose(IdMapSelection chapterId, int level, int round) {
    Service().LogEvent("level_win_lose", {{"lose", MatchTag(chapterId, level, round)}});
}

void PrimaryAnalytics::EventQuitCanel(IdMapSelection chapterId, int level, int round) {
    Service().LogEvent("level_win_lose", {{"quitMatch", MatchTag(chapterId, level, round)}});
}

void PrimaryAnalytics::EventLevel(IdMapSelection chapterId, int level) {
    std::string tag = LevelTag(chapterId, level);
    // The tag is also the event name, so map Zelphy at level 0 logs "Zelphy_0" with parameter
    // "Zelphy_0" = "Zelphy_0".
    Service().LogEvent(tag, {{tag, tag}});
}

void PrimaryAnalytics::EventViewAds(const std::string& placeViewAds) {
    Service().LogEvent("view_ads", {{"count", placeViewAds}});
}

void PrimaryAnalytics::ResetAnalyticsData() {
    Service().ResetAnalyticsData();
    engine::Log::Info("Reset analytics data.");
}
