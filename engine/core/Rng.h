#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace engine {

/// A seeded generator with our own mapping from a Mersenne Twister word to numbers, so that one
/// seed gives the same draws with every standard library.
class Rng {
public:
    explicit Rng(uint32_t seed = 5489u) : _mt(seed) {}
    void Seed(uint32_t seed) { _mt.seed(seed); }
    uint32_t NextUInt() { return static_cast<uint32_t>(_mt()); }
    /// Whole number in [min, max); min when max <= min.
    int Range(int min, int max);
    /// Real number in [min, max], both ends included.
    float Range(float min, float max);
    /// Real number in [0, 1], both ends included.
    float Value();
    /// The whole generator state as text; SetState takes it back (false, unchanged, when it is
    /// not such a text).
    std::string State() const;
    bool SetState(const std::string& state);

private:
    std::mt19937 _mt;
};

}  // namespace engine
