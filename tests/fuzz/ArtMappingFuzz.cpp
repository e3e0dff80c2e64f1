// The art mapping (art.json) from outside: a mapping or one message naming the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "presentation/ArtConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto art = ArtConfig::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    FUZZ_CHECK(art ? error.empty() : error.rfind("art.json: ", 0) == 0);
    return 0;
}
