#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ct {

/// The words and numbers of one console line, checked before any command sees them.
class ConsoleLine {
public:
    /// Longest time a console command may run or wait for: a day of game frames.
    static constexpr int kMaxSeconds = 86400;

    /// Splits a line into its command name and arguments; the name stays empty for a blank line or
    /// a # comment. A line that is not UTF-8 is an error quoting it with its bad bytes escaped.
    static std::optional<std::string> Split(const std::string& line, std::string& name, std::vector<std::string>& args);

    /// A whole 32-bit number, nothing else on the word.
    static std::optional<int> ParseInt(const std::string& s);
    /// A finite float.
    static std::optional<float> ParseFloat(const std::string& s);
    /// A duration in seconds, 0 to kMaxSeconds.
    static std::optional<float> ParseSeconds(const std::string& s);
    /// Seconds as the shortest text that reads back the same ("0.1", "600").
    static std::string FormatSeconds(float s);
};

}  // namespace ct
