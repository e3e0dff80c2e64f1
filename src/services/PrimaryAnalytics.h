#pragma once
#include <string>

#include "frontend/IdMapSelection.h"
#include "match/Singleton.h"
#include "services/AnalyticsSink.h"
#include "services/DependencyStatus.h"

/// Wraps the first analytics service (events with one text parameter, a user id, a user
/// property, session settings). Only formats and forwards.
class PrimaryAnalytics : public Singleton<PrimaryAnalytics> {
public:
    DependencyStatus m_dependencyStatus = DependencyStatus::UnavailableOther;
    bool m_firebaseInitialized = false;

    /// Collection on, sign-up method "Google", the configured user id, session settings.
    /// Run by the cloud uploader once the dependency check succeeded.
    void InitializeFirebase();
    void AnalyticsLogin();
    void EventWin(IdMapSelection chapterId, int level, int round);
    void EventLose(IdMapSelection chapterId, int level, int round);
    void EventQuitCanel(IdMapSelection chapterId, int level, int round);
    void EventLevel(IdMapSelection chapterId, int level);
    void EventViewAds(const std::string& placeViewAds);
    void ResetAnalyticsData();

    /// "Zelphy_0": map name, "_", level index from 0.
    static std::string LevelTag(IdMapSelection chapterId, int level);
    /// The level tag, "_", the round: "Crystal_2_7".
    static std::string MatchTag(IdMapSelection chapterId, int level, int round);

    /// The service behind it (analytics/primary.jsonl in the data directory).
    static AnalyticsSink& Service();
};
