/*
 * Folds bytes into a 64-bit hash and prints it as fixed-width hex.
 */
#include "engine/core/Checksum.h"

namespace engine {

uint64_t Checksum::Add(std::string_view data, uint64_t hash) {
    // Unsigned, so bytes from 0x80 up aren't sign-extended into the XOR.
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Checksum::Hex(uint64_t hash) {
    static const char* kDigits = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) out[static_cast<size_t>(i)] = kDigits[hash & 0xF];
    return out;
}

}  // namespace engine
