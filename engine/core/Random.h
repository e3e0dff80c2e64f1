#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Rng.h"

namespace engine {

/// The engine's shared random source, plus the seeding rule for the generators the game seeds
/// from the clock: once a run has a fixed seed, those derive from it instead.
class Random {
public:
    static void InitState(uint32_t seed) { Shared().Seed(seed); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float value() { return Shared().Value(); }

    /// Fixes every random source of the run: the shared one and every later clock seed.
    static void SeedAll(uint32_t seed);
    /// Forgets a fixed seed; clock seeds come from the clock again.
    static void ClearSeed();
    /// A seed for a generator the design seeds from the clock.
    static uint32_t ClockSeed();
    static bool HasFixedSeed() { return _fixed; }

    static Rng& Shared();

    /// Everything that decides the run's next draws: the shared source and the clock-seed rule.
    struct State {
        std::string shared;
        bool fixed = false;
        uint32_t seed = 0;
        uint32_t clockSeeds = 0;
    };
    static State GetState();
    /// False, and nothing changes, when the shared source's text is not a generator state.
    static bool SetState(const State& state);

private:
    static inline bool _fixed = false;
    static inline uint32_t _seed = 0;
    static inline uint32_t _clockSeeds = 0;
};

}  // namespace engine
