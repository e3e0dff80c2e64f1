/*
 * Formats events as JSON or plain text and writes each as one flushed line; the rounding helpers
 * keep float noise out of the numbers.
 */
#include "ConsoleOutput.h"

#include <cmath>

namespace ct {

void ConsoleOutput::Write(const nlohmann::ordered_json& event) {
    // Input is checked before it is echoed; replacing stray bytes here only keeps the stream valid.
    std::string line = _text ? ToText(event) : event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), _out);
    std::fflush(_out);
}

// Rounding happens in double, so 1.23456 becomes 1.235 without float digits trailing behind.
double ConsoleOutput::Seconds(float t) { return std::round(static_cast<double>(t) * 1000.0) / 1000.0; }

double ConsoleOutput::Decimal(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

std::string ConsoleOutput::ToText(const nlohmann::ordered_json& event) {
    std::string kind = event.value("event", std::string("?"));
    std::string line = kind;
    for (auto it = event.begin(); it != event.end(); ++it) {
        if (it.key() == "event") continue;
        line += "  " + it.key() + "=" + (it->is_string() ? it->get<std::string>() : it->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }
    return line;
}

}  // namespace ct
