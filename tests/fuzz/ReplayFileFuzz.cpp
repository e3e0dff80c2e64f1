// A replay file from outside: read or refused with a reason; what is read writes back to a file
// that reads as the same recording.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "match/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<ReplayFile> replay = ReplayFile::Decode(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!replay) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    for (const ReplayFile::Input& in : replay->inputs) FUZZ_CHECK(ReplayFile::IsAction(in.action));
    const std::string text = replay->Encode();
    const std::optional<ReplayFile> again = ReplayFile::Decode(text, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->Encode() == text);
    return 0;
}
