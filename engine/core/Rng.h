#pragma once
#include <cstdint>
#include <random>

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

private:
    std::mt19937 _mt;
};

}  // namespace engine
