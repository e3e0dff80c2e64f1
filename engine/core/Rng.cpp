#include "engine/core/Rng.h"

#include <sstream>

namespace engine {

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift keeps the mapping exact and free of modulo bias for small spans.
    uint64_t scaled = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

float Rng::Value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }


std::string Rng::State() const {
    std::ostringstream out;
    out << _mt;
    return out.str();
}

bool Rng::SetState(const std::string& state) {
    std::istringstream in(state);
    std::mt19937 mt;
    in >> mt;
    if (in.fail()) return false;
    // Anything after the state means the text was not one of ours.
    in >> std::ws;
    if (!in.eof()) return false;
    _mt = mt;
    return true;
}

}  // namespace engine
