// A match record from outside: read or refused with a reason; what is read writes back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "match/MatchData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MatchData record;
    std::string error;
    if (!MatchData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), record, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string text = record.ToJson();
    MatchData again;
    FUZZ_CHECK(MatchData::FromJson(text, again, error));
    FUZZ_CHECK(again.ToJson() == text);
    return 0;
}
