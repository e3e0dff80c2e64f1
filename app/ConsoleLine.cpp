#include "ConsoleLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "Utf8Text.h"

namespace ct {

std::optional<std::string> ConsoleLine::Split(const std::string& line, std::string& name, std::vector<std::string>& args) {
    name.clear();
    args.clear();
    // Events are JSON, so a line that is not UTF-8 is refused before anything can echo it.
    if (!Utf8Text::IsValid(line)) return "not valid UTF-8: '" + Utf8Text::Escape(line) + "'";
    std::istringstream words(line);
    if (!(words >> name) || name[0] == '#') {
        name.clear();
        return std::nullopt;
    }
    for (std::string w; words >> w;) args.push_back(w);
    return std::nullopt;
}

std::optional<int> ConsoleLine::ParseInt(const std::string& s) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<float> ConsoleLine::ParseSeconds(const std::string& s) {
    // Checked as a double before any conversion: 1e30 s must be refused, not wrapped to a frame count.
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size() || !std::isfinite(v) || v < 0.0 || v > kMaxSeconds) return std::nullopt;
        return static_cast<float>(v);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<float> ConsoleLine::ParseFloat(const std::string& s) {
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::string ConsoleLine::FormatSeconds(float s) {
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, s);
    return std::string(text, r.ptr);
}

}  // namespace ct
