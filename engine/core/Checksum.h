#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// FNV-1a, 64 bits: a fast fingerprint that tells an edited or truncated file from the one
/// written (not a defence against someone forging one).
class Checksum {
public:
    static constexpr uint64_t kStart = 14695981039346656037ull;
    /// Folds `data` into `hash`; start from kStart.
    static uint64_t Add(std::string_view data, uint64_t hash = kStart);
    /// Sixteen lower-case hex digits.
    static std::string Hex(uint64_t hash);
    static std::string HexOf(std::string_view data) { return Hex(Add(data)); }
};

}  // namespace engine
