#pragma once
#include <string>

#include "services/AnalyticsSink.h"

/// Wraps the second analytics service: custom events with key-value data. Only formats and forwards.
class SecondaryAnalytics {
public:
    static void OnClickButton(const std::string& btnName);
    static void OnMainMenuShare();
    static void OnClickRateUs(const std::string& btnName);
    static void OnClickPromotion(const std::string& btnName);
    static void BuyNoAds();
    static void LikeGame();
    static void RestoreIAP();
    static void MoreGame();
    static void WatchVideoAds(const std::string& id);
    static void PassedLevel(int levelid);
    static void RoundLose(int idRound);
    static void GameOver(int idRound);

    /// The service behind it (analytics/secondary.jsonl in the data directory), carrying the
    /// configured user id.
    static AnalyticsSink& Service();

private:
    static void Send(const std::string& name, const AnalyticsParams& data);
};
