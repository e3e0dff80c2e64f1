#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Rng.h"

/// A weighted draw over the keys of a map: a key's chance is its weight over the sum of all
/// weights. The map is held, not copied, so a change to it is seen by the next draw. A key of
/// weight 0 is never drawn while any weight is positive; with every weight 0 the last key of the
/// sorted list comes out. Each key type shares one generator, seeded once from the clock (or from
/// the run's fixed seed) at its first draw.
template <class T>
class WeightedRandomizer {
public:
    static WeightedRandomizer From(const std::map<T, int>& spawnRate) { return WeightedRandomizer(spawnRate); }

    T TakeOne() const {
        std::vector<std::pair<T, int>> sorted = Sort(_weights);
        if (sorted.empty()) return T{};
        long long total = 0;
        for (auto& [key, weight] : sorted) total += weight;
        long long r = total > 0 ? static_cast<long long>(Generator().Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)))) : 0;
        T result = sorted.back().first;
        for (auto& [key, weight] : sorted) {
            if (r < weight) {
                result = key;
                break;
            }
            r -= weight;
        }
        return result;
    }

    /// The pairs in key order, then stably sorted by ascending weight (equal weights keep key order).
    static std::vector<std::pair<T, int>> Sort(const std::map<T, int>& weights) {
        std::vector<std::pair<T, int>> list(weights.begin(), weights.end());
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return list;
    }

    /// The shared generator of this key type (made on first use).
    static engine::Rng& Generator() {
        if (!_random) _random = std::make_unique<engine::Rng>(engine::Random::ClockSeed());
        return *_random;
    }
    /// The generator has been made (a draw has happened since the last reset).
    static bool HasGenerator() { return _random != nullptr; }
    /// Drops the generator; the next draw seeds a new one (tests, between simulated runs).
    static void ResetGenerator() { _random.reset(); }

private:
    explicit WeightedRandomizer(const std::map<T, int>& weights) : _weights(weights) {}
    const std::map<T, int>& _weights;
    static inline std::unique_ptr<engine::Rng> _random;
};
