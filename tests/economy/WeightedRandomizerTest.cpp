/*
 * Checks the weighted draw: shares follow the weights, zero weights are skipped while a positive
 * one exists, and the weights are sorted stably. From() ties the randomizer to the caller's map,
 * so later changes to the map affect the next draw.
 */
#include <gtest/gtest.h>

#include <map>

#include "economy/WeightedRandomizer.h"

namespace {

// Counts how often each key comes up in n draws; a key that was not drawn has no entry.
std::map<int, int> Draws(const std::map<int, int>& weights, int n) {
    std::map<int, int> seen;
    auto draw = WeightedRandomizer<int>::From(weights);
    for (int i = 0; i < n; ++i) ++seen[draw.TakeOne()];
    return seen;
}

TEST(WeightedRandomizerTest, ZeroWeightsAreNeverDrawnWhileAnyWeightIsPositive) {
    struct Case {
        const char* name;
        std::map<int, int> weights;
        std::map<int, int> onlyKeys;  // key -> expected share in percent (tolerance 3)
    };
    const Case cases[] = {
        {"all rank 1", {{1, 100}, {2, 0}, {3, 0}, {4, 0}}, {{1, 100}}},
        {"all rank 4", {{1, 0}, {2, 0}, {3, 0}, {4, 100}}, {{4, 100}}},
        {"70/30", {{1, 70}, {2, 30}, {3, 0}, {4, 0}}, {{1, 70}, {2, 30}}},
        {"relative, not percent", {{1, 1}, {2, 3}, {3, 0}, {4, 0}}, {{1, 25}, {2, 75}}},
    };
    // With 20000 draws the standard deviation of a share is at most about 0.35 points, so the
    // tolerance of 3 makes a chance failure negligible.
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> seen = Draws(c.weights, kDraws);
        for (auto& [key, count] : seen) EXPECT_TRUE(c.onlyKeys.count(key)) << "drew key " << key;
        for (auto& [key, share] : c.onlyKeys) EXPECT_NEAR(seen[key] * 100.0 / kDraws, share, 3.0) << "key " << key;
    }
}

TEST(WeightedRandomizerTest, EveryWeightZeroGivesTheLastKeyOfTheSortedList) {
    EXPECT_EQ(Draws({{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 50), (std::map<int, int>{{4, 50}}));
    // Equal weights keep key order, so the largest key is last.
    EXPECT_EQ(WeightedRandomizer<int>::From({{7, 0}, {9, 0}}).TakeOne(), 9);
}

TEST(WeightedRandomizerTest, SortIsStableByAscendingWeight) {
    // Keys 2 and 4 tie at 10, and 1 and 3 at 50; both pairs stay in key order.
    auto sorted = WeightedRandomizer<int>::Sort({{1, 50}, {2, 10}, {3, 50}, {4, 10}, {5, 0}});
    std::vector<std::pair<int, int>> expected = {{5, 0}, {2, 10}, {4, 10}, {1, 50}, {3, 50}};
    EXPECT_EQ(sorted, expected);
}

TEST(WeightedRandomizerTest, LaterChangesToTheMapAreSeenByTheNextDraw) {
    std::map<int, int> weights = {{1, 100}, {2, 0}};
    // The map must outlive the randomizer, since its weights are read again at the next draw.
    auto draw = WeightedRandomizer<int>::From(weights);
    EXPECT_EQ(draw.TakeOne(), 1);
    weights[1] = 0;
    weights[2] = 5;
    EXPECT_EQ(draw.TakeOne(), 2);
}

}  // namespace
