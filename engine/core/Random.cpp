/*
 * Keeps one shared generator, clock-seeded on first use, and hands out derived seeds that become
 * repeatable once a run seed is fixed.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

Rng& Random::Shared() {
    static Rng shared(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

void Random::SeedAll(uint32_t seed) {
    _fixed = true;
    _seed = seed;
    _clockSeeds = 0;
    Shared().Seed(seed);
}

void Random::ClearSeed() { _fixed = false; }

uint32_t Random::ClockSeed() {
    // Wraps modulo 2^32; run seed 1 gives 2654476264, then 2654516767.
    if (_fixed) return _seed * 2654435761u + (++_clockSeeds) * 40503u;
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

Random::State Random::GetState() { return {Shared().State(), _fixed, _seed, _clockSeeds}; }

bool Random::SetState(const State& state) {
    // Tried first, so a rejected text leaves the seed rule untouched.
    if (!Shared().SetState(state.shared)) return false;
    _fixed = state.fixed;
    _seed = state.seed;
    _clockSeeds = state.clockSeeds;
    return true;
}

}  // namespace engine
