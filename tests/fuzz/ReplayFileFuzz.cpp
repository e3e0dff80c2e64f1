// A replay file from outside: read or refused with a reason; what is read writes back to a file
// that reads as the same recording. Each input is tried as it stands and once more with its end
// line's check made right, so the mutations reach the header and input lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/core/Checksum.h"
#include "match/ReplayFile.h"

namespace {

void ReadsBackAsItself(const std::string& text) {
    std::string error;
    const std::optional<ReplayFile> replay = ReplayFile::Decode(text, error);
    if (!replay) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    for (const ReplayFile::Input& in : replay->inputs) FUZZ_CHECK(ReplayFile::IsAction(in.action));
    const std::string written = replay->Encode();
    const std::optional<ReplayFile> again = ReplayFile::Decode(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->Encode() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadsBackAsItself(text);
    if (text.size() < 2 || text.back() != '\n') return 0;
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string::npos) return 0;
    const std::string body = text.substr(0, lastStart + 1);
    nlohmann::ordered_json end = nlohmann::ordered_json::parse(text.substr(lastStart + 1), nullptr, false);
    if (!end.is_object()) return 0;
    end["check"] = engine::Checksum::HexOf(body);
    ReadsBackAsItself(body + end.dump() + "\n");
    return 0;
}
