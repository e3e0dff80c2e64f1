#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/AnalyticsCollector.h"

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

/// The embedded form of an analytics service: one JSON object per line in a file of the data
/// directory, {"time":…,"event":…,"params":{…},"userId":…}. A line that cannot be written is
/// logged once per failure and dropped; the game goes on. With a collector URL set, every line
/// also goes to the collector (analytics/<name>.outbox.jsonl holds what it has not taken yet).
class AnalyticsSink {
public:
    /// `file` is relative to the data directory (analytics/primary.jsonl).
    explicit AnalyticsSink(std::filesystem::path file);

    void LogEvent(const std::string& name, const AnalyticsParams& params);
    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool CollectionEnabled() const { return _collectionEnabled; }
    void SetUserId(const std::string& id) { _userId = id; }
    const std::string& UserId() const { return _userId; }
    void SetUserProperty(const std::string& name, const std::string& value);
    const AnalyticsParams& UserProperties() const { return _userProperties; }
    void SetMinimumSessionDuration(float seconds) { _minimumSession = seconds; }
    void SetSessionTimeoutDuration(float seconds) { _sessionTimeout = seconds; }
    float MinimumSessionDuration() const { return _minimumSession; }
    float SessionTimeoutDuration() const { return _sessionTimeout; }
    /// Erases the collected events (sent or not), the user id and the user properties.
    void ResetAnalyticsData();
    /// The file in use, in the data directory of the moment.
    std::filesystem::path Path() const;
    AnalyticsCollector& Collector() { return _collector; }

private:
    std::filesystem::path _file;
    AnalyticsCollector _collector;
    bool _collectionEnabled = true;
    std::string _userId;
    AnalyticsParams _userProperties;
    float _minimumSession = 10.f;
    float _sessionTimeout = 1800.f;
};
