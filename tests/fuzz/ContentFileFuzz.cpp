// One configuration asset from outside (CT_FUZZ_FILE), the others as shipped: the loader answers
// with content or with one message naming the file, and never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "engine/storage/FileUtil.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"

namespace {
std::map<std::string, std::string>& Shipped() {
    static std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> out;
        for (std::string name : {"heroes.json", "exp.json", "time.json", "maps.json", "levels/Zelphy.json",
                                 "levels/Crystal.json", "levels/RangeOfFire.json"}) {
            std::string text;
            if (engine::ReadDataFile(std::string(CT_SOURCE_DATA_DIR) + "/" + name, text).empty()) out[name] = text;
        }
        return out;
    }();
    return files;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fuzzed(reinterpret_cast<const char*>(data), size);
    const auto& shipped = Shipped();
    ContentLoadResult result = ContentLoader::Load([&](const std::string& path, std::string& text) -> std::string {
        if (path == CT_FUZZ_FILE) {
            text = fuzzed;
            return {};
        }
        auto it = shipped.find(path);
        if (it == shipped.end()) return "cannot be read: No such file or directory";
        text = it->second;
        return {};
    });
    if (result) {
        FUZZ_CHECK(result.Content() != nullptr);
        FUZZ_CHECK(!result.Content()->Maps()->Data().empty());
    } else {
        FUZZ_CHECK(result.Content() == nullptr);
        // One message that starts with the file at fault: the fuzzed one, or one it no longer
        // agrees with (a wave naming a hero the catalogue lost).
        bool named = false;
        for (const auto& [path, text] : shipped) named = named || result.Error().rfind(path + ": ", 0) == 0;
        FUZZ_CHECK(named);
        FUZZ_CHECK(result.Error().find('\n') == std::string::npos);
    }
    return 0;
}
