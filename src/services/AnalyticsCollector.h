#pragma once
#include <chrono>
#include <filesystem>
#include <string>

/// Sends one analytics service's events to the HTTP collector of `analytics.collectorUrl`.
/// Every line goes first into an outbox file in the data directory; the oldest lines leave it in
/// batches, POSTed as JSON Lines on a worker thread, and are dropped from the outbox only once the
/// collector answered 2xx. A failed post is tried again later (the pause doubles up to a minute),
/// and lines still in the outbox at exit go out in a later run, once that run's service starts.
/// Nothing here waits on the network, so no frame ever does.
class AnalyticsCollector {
public:
    static constexpr size_t kMaxBatchLines = 100;
    static constexpr size_t kMaxBatchBytes = 256 * 1024;
    static constexpr const char* kServiceHeader = "X-Analytics-Service";

    /// `outbox` is relative to the data directory; `service` names the sender in a header.
    AnalyticsCollector(std::filesystem::path outbox, std::string service);
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    /// Queues one line when a collector is set (else does nothing) and sends when it may.
    void Add(const std::string& line);
    /// Sends the outbox's oldest batch when nothing is on the way and any pause is over
    /// (called every frame).
    void Tick();
    /// Forgets the unsent lines.
    void Clear();

    std::filesystem::path OutboxPath() const;
    bool Sending() const { return _sending; }
    /// The first pause after a failure (tests shorten it).
    void SetRetryDelay(std::chrono::milliseconds delay);
    /// Every collector's Tick, once a frame (installed on first use).
    static void TickAll();

private:
    void Send(const std::string& url);
    void OnPosted(bool ok, size_t bytes, const std::string& error);

    std::filesystem::path _outbox;
    std::string _service;
    bool _sending = false;
    bool _mayHaveLines = true;  // an outbox left by an earlier run is sent too
    std::chrono::milliseconds _firstDelay{1000};
    std::chrono::milliseconds _delay{0};
    std::chrono::steady_clock::time_point _nextTry{};
    int _generation = 0;  // Clear() makes answers to earlier posts stale
};
