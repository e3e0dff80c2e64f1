// A saved match from the settings store, checked against the shipped content: read or refused with
// a reason; what is read saves back to a text that reads as the same match. Each input is tried as
// it stands and once more with its check and content stamp made right, so the mutations reach the
// snapshot's reader instead of stopping at the check.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/core/Checksum.h"
#include "match/ContentLoader.h"
#include "match/MatchSave.h"

namespace {

void ReadsBackAsItself(const std::string& text) {
    std::string error;
    const std::optional<MatchSnapshot> save = MatchSave::Decode(text, error);
    if (!save) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    const std::string written = MatchSave::Encode(*save);
    const std::optional<MatchSnapshot> again = MatchSave::Decode(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(MatchSave::Encode(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = [] {
        ContentLoadResult result = ContentLoader::Load(std::string(CT_SOURCE_DATA_DIR));
        FUZZ_CHECK(result);
        MatchSave::SetContent(result.Content());
        return true;
    }();
    FUZZ_CHECK(loaded);
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadsBackAsItself(text);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_object() && doc.contains("state")) {
        doc["check"] = engine::Checksum::HexOf(doc["state"].dump());
        doc["content"] = MatchSave::ContentChecksum();
        ReadsBackAsItself(doc.dump());
    }
    return 0;
}
