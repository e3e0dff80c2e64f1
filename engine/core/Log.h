#pragma once
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {

/// One-line developer logs on standard error. Game behaviour never depends on them.
class Log {
public:
    static spdlog::logger& Get();
    template <class... A> static void Info(spdlog::format_string_t<A...> f, A&&... a) { Get().info(f, std::forward<A>(a)...); }
    template <class... A> static void Warn(spdlog::format_string_t<A...> f, A&&... a) { Get().warn(f, std::forward<A>(a)...); }
    template <class... A> static void Error(spdlog::format_string_t<A...> f, A&&... a) { Get().error(f, std::forward<A>(a)...); }
    template <class... A> static void Debug(spdlog::format_string_t<A...> f, A&&... a) { Get().debug(f, std::forward<A>(a)...); }
    static void SetLevel(spdlog::level::level_enum level);
};

/// Collects every log line written while it lives (for tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const;
    /// Number of captured lines containing `text`.
    size_t Count(const std::string& text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace engine
