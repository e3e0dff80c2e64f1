// A saved match from the settings store, checked against the shipped content: read or refused with
// a reason; what is read saves back to a text that reads as the same match.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "match/ContentLoader.h"
#include "match/MatchSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = [] {
        ContentLoadResult result = ContentLoader::Load(std::string(CT_SOURCE_DATA_DIR));
        FUZZ_CHECK(result);
        MatchSave::SetContent(result.Content());
        return true;
    }();
    FUZZ_CHECK(loaded);
    std::string error;
    const std::optional<MatchSnapshot> save = MatchSave::Decode(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!save) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string text = MatchSave::Encode(*save);
    const std::optional<MatchSnapshot> again = MatchSave::Decode(text, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(MatchSave::Encode(*again) == text);
    return 0;
}
