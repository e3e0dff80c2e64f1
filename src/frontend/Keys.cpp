/*
 * Turns a name into its store key, xoring each byte in before the multiply.
 */
#include "frontend/Keys.h"

int32_t Keys::StringToHash(std::string_view key) {
    uint32_t h = 2166136261u;
    for (unsigned char c : key) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

std::string Keys::Hash(std::string_view key) { return std::to_string(StringToHash(key)); }
