// Console input of any bytes: every line splits or gets an error, and whatever may be echoed into
// an event is valid UTF-8 (events are JSON); numbers keep to their ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConsoleLine.h"
#include "FuzzCheck.h"
#include "Utf8Text.h"

namespace {
void CheckEchoable(const std::string& text) {
    FUZZ_CHECK(ct::Utf8Text::IsValid(text));
    nlohmann::json{{"message", text}}.dump();  // throws, and so aborts, on anything not UTF-8
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(start, end - start);
        start = end + 1;
        std::string name;
        std::vector<std::string> args;
        if (auto error = ct::ConsoleLine::Split(line, name, args)) {
            FUZZ_CHECK(error->rfind("not valid UTF-8: '", 0) == 0);
            CheckEchoable(*error);
            continue;
        }
        CheckEchoable(name);
        for (const std::string& a : args) {
            CheckEchoable(a);
            FUZZ_CHECK(!a.empty());
            if (auto f = ct::ConsoleLine::ParseFloat(a)) FUZZ_CHECK(std::isfinite(*f));
            if (auto s = ct::ConsoleLine::ParseSeconds(a)) FUZZ_CHECK(*s >= 0.f && *s <= ct::ConsoleLine::kMaxSeconds);
            ct::ConsoleLine::ParseInt(a);
        }
    }
    return 0;
}
