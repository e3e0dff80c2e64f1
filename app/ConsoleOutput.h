#pragma once
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace ct {

/// Writes console events to standard output: one JSON object a line, or one readable line each
/// with --format text. Every line is flushed at once so another program can converse with the game.
class ConsoleOutput {
public:
    explicit ConsoleOutput(bool text, std::FILE* out = stdout) : _text(text), _out(out) {}
    void Write(const nlohmann::ordered_json& event);
    /// Game time as written in events: seconds, rounded to the millisecond.
    static double Seconds(float t);
    /// A measured value as written in events: a float rounded to four decimals, so 1.4f reads 1.4.
    static double Decimal(float v);
    /// The readable form of an event (for --format text).
    static std::string ToText(const nlohmann::ordered_json& event);

private:
    bool _text;
    std::FILE* _out;
};

}  // namespace ct
