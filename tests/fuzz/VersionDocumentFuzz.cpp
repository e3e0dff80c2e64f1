// The version document as any server might send it: a record or a reason, and a record reads back
// as itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "frontend/GameVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto doc = GameVersion::FromJson(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!doc) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    auto again = GameVersion::FromJson(doc->ToJson());
    FUZZ_CHECK(again && again->ToJson() == doc->ToJson());
    GameVersion::IsNewer("1", doc->version);
    return 0;
}
