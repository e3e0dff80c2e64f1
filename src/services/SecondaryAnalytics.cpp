/*
 * Turns button clicks, shop actions and level results into named events with at most one text
 * parameter. The public methods go through Send, which sets the user id on the shared sink and
 * then logs the event. No setup call is needed first, because the sink is created on first use.
 */
#include "services/SecondaryAnalytics.h"

#include "services/GameSettings.h"

AnalyticsSink& SecondaryAnalytics::Service() {
    static AnalyticsSink sink("analytics/secondary.jsonl");
    return sink;
}

void SecondaryAnalytics::Send(const std::string& name, const AnalyticsParams& data) {
    AnalyticsSink& s = Service();
    // Set before every event, so a changed id in the settings applies from the next event on.
    s.SetUserId(GameSettings::Get().GetString(GameSettings::kAnalyticsUserId));
    s.LogEvent(name, data);
}

void SecondaryAnalytics::OnClickButton(const std::string& btnName) { Send("ClickButton", {{"button", btnName}}); }
void SecondaryAnalytics::OnMainMenuShare() { Send("OnShare", {{"share", "MainMenuShare"}}); }
void SecondaryAnalytics::OnClickRateUs(const std::string& btnName) { Send("RateUs", {{"button", btnName}}); }
void SecondaryAnalytics::OnClickPromotion(const std::string& btnName) { Send("Promotion", {{"button", btnName}}); }
void SecondaryAnalytics::BuyNoAds() { Send("BuyNoAds", {{"BuyNoAds", "BuyNoAds"}}); }
void SecondaryAnalytics::LikeGame() { Send("LikeGame", {{"LikeGame", "LikeGame"}}); }
void SecondaryAnalytics::RestoreIAP() { Send("RestoreIAP", {{"RestoreIAP", "RestoreIAP"}}); }
// The one event here without a parameter.
void SecondaryAnalytics::MoreGame() { Send("MoreGame", {}); }
void SecondaryAnalytics::WatchVideoAds(const std::string& id) { Send("WatchVideoAds", {{"WatchVideoAds", "WatchVideoAds_" + id}}); }
void SecondaryAnalytics::PassedLevel(int levelid) { Send("PassedLevel", {{"levels", "level_" + std::to_string(levelid)}}); }
void SecondaryAnalytics::RoundLose(int idRound) { Send("RoundLose", {{"round", "round_" + std::to_string(idRound)}}); }
// Uses the same "round_7" form as RoundLose, but under the key "match" instead of "round".
void SecondaryAnalytics::GameOver(int idRound) { Send("GameOver", {{"match", "round_" + std::to_string(idRound)}}); }
