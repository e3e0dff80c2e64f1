// settings.json from outside: taken whole or not at all, with one message when refused.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "services/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The settings object is shared by the whole process and outlives one input, so each run
    // starts from the reset values.
    GameSettings::Reset();
    engine::Settings& settings = GameSettings::Get();
    // The copy taken before the load shows whether a refused document had already changed some of
    // the keys.
    std::map<std::string, std::string> before;
    for (const std::string& key : settings.Keys()) before[key] = settings.GetString(key);
    const std::string error = settings.LoadJson(std::string(reinterpret_cast<const char*>(data), size), "settings.json");
    if (!error.empty()) {
        FUZZ_CHECK(error.rfind("settings.json: ", 0) == 0);
        for (const auto& [key, value] : before) FUZZ_CHECK(settings.GetString(key) == value);
    }
    return 0;
}
