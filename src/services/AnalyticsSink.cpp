/*
 * Turns each event into one JSON line, appends it to a local file and hands the same text to the
 * collector, which queues it separately for sending. The collection switch stops both paths at
 * once. A reset erases the file, the queue and the user's details held in memory.
 */
#include "services/AnalyticsSink.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace {
std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part below one second: 1,700,000,000,007 gives 7, padded to ".007Z".
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms));
    return out;
}
}  // namespace

// Both names derive from the file: "logs/app.jsonl" gives the outbox "logs/app.outbox.jsonl" and
// the service "app".
AnalyticsSink::AnalyticsSink(std::filesystem::path file)
    : _file(file), _collector(std::filesystem::path(file).replace_extension(".outbox.jsonl"), file.stem().string()) {}

std::filesystem::path AnalyticsSink::Path() const { return engine::Application::dataPath() / _file; }

void AnalyticsSink::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!_collectionEnabled) return;
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = name;
    // Starts as an object so that an event without parameters writes {} and not null.
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    for (auto& [key, value] : params) p[key] = value;
    line["params"] = p;
    line["userId"] = _userId.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(_userId);
    // Replacement of broken UTF-8 keeps one odd name from losing the whole line.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (std::string error = engine::AppendLine(Path(), text); !error.empty())
        engine::Log::Error("Analytics event '{}' was not recorded: {}", name, error);
    // Runs even when the local append failed, so one unwritable file does not cost the collector
    // the event.
    _collector.Add(text);
}

void AnalyticsSink::SetUserProperty(const std::string& name, const std::string& value) {
    // Overwrites an existing name, so each name is held once.
    for (auto& [k, v] : _userProperties)
        if (k == name) {
            v = value;
            return;
        }
    _userProperties.emplace_back(name, value);
}

void AnalyticsSink::ResetAnalyticsData() {
    std::error_code ec;
    std::filesystem::remove(Path(), ec);
    // A file that does not exist sets no error. After a real failure the rest is still cleared.
    if (ec) engine::Log::Error("Analytics data in {} could not be erased: {}", Path().string(), ec.message());
    _collector.Clear();
    _userId.clear();
    _userProperties.clear();
}
