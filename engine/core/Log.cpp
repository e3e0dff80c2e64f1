/*
 * Provides one shared stderr logger and a scoped capture of its messages. While a LogCapture
 * lives, its sink sits in the logger's list beside stderr and stores the text of each message that
 * passes the level.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

spdlog::logger& Log::Get() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("ct", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        l->set_pattern("[%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

void Log::SetLevel(spdlog::level::level_enum level) { Get().set_level(level); }

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is just a view into the message, so it is copied; the pattern's level prefix
        // is not included.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { Log::Get().sinks().push_back(_sink); }

LogCapture::~LogCapture() {
    auto& sinks = Log::Get().sinks();
    // Removes this capture's sink alone, so overlapping captures keep working.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

const std::vector<std::string>& LogCapture::Lines() const { return _sink->lines; }

// Counts matching lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::Count(const std::string& text) const {
    return static_cast<size_t>(std::count_if(_sink->lines.begin(), _sink->lines.end(),
                                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace engine
