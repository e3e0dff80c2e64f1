/*
 * Checks that seeded draws repeat exactly, stay in range and keep a fixed mapping from generator
 * words to integers. Each Rng has its own state, while Random is shared, so its seed is cleared at
 * the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Rng.h"

using engine::Random;
using engine::Rng;

TEST(RandomTest, SameSeedSameDraws) {
    Rng a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, MappingIsOursAndStable) {
    // Fixed values guard against a change of mapping, which would change every seeded match.
    Rng r(1);
    EXPECT_EQ(r.NextUInt(), 1791095845u);  // the first Mersenne Twister word for seed 1
    Rng s(1);
    // Scales the 32-bit word to the range by multiply and shift: 1791095845 * 10 / 2^32 is about
    // 4.17, giving 4. The product needs 64 bits.
    EXPECT_EQ(s.Range(0, 10), static_cast<int>((1791095845ull * 10) >> 32));
}

TEST(RandomTest, RangesHonourTheirBounds) {
    Rng r(7);
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        float f = r.Value();
        EXPECT_GE(f, 0.f);
        EXPECT_LE(f, 1.f);
    }
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, FixedSeedMakesClockSeedsRepeatable) {
    Random::SeedAll(9);
    uint32_t a1 = Random::ClockSeed(), a2 = Random::ClockSeed();
    int shared = Random::Range(0, 1 << 30);
    Random::SeedAll(9);
    EXPECT_EQ(Random::ClockSeed(), a1);
    EXPECT_EQ(Random::ClockSeed(), a2);
    EXPECT_EQ(Random::Range(0, 1 << 30), shared);
    EXPECT_NE(a1, a2);
    Random::ClearSeed();
}
