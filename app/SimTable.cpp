/*
 * Groups match results by bot, map and level, turns each group into one row of figures, and
 * renders the rows as text or JSON. Aggregate makes one pass to sort the results into groups and a
 * second to average them and pick the median match; it calls Wilson for the interval of the win
 * rate. Format and ToJson only read the finished rows. Nothing is kept between calls.
 */
#include "SimTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace ct {

namespace {

// Two-sided 95 % point of the normal distribution, used by Wilson.
constexpr double kZ95 = 1.959964;
constexpr size_t kSeedsShown = 6;

// Joins at most six seeds and counts the rest: eight seeds give six numbers and then (+2). This
// bounds the last column of the table.
std::string Seeds(const std::vector<uint32_t>& seeds) {
    if (seeds.empty()) return "-";
    std::string out;
    for (size_t i = 0; i < seeds.size() && i < kSeedsShown; ++i) out += (i ? " " : "") + std::to_string(seeds[i]);
    if (seeds.size() > kSeedsShown) out += " (+" + std::to_string(seeds.size() - kSeedsShown) + ")";
    return out;
}

}  // namespace

std::pair<double, double> SimTable::Wilson(int wins, int n) {
    if (n <= 0) return {0, 0};
    const double p = static_cast<double>(wins) / n, z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<SimRow> SimTable::Aggregate(const std::vector<SimResult>& results) {
    std::vector<SimRow> rows;
    std::map<std::tuple<std::string, std::string, int>, size_t> index;
    // Runs parallel to rows. The pointers refer into the caller's results, so they are good only
    // for the length of this call.
    std::vector<std::vector<const SimResult*>> finished;
    for (const SimResult& r : results) {
        auto key = std::make_tuple(r.bot, r.map, r.level);
        auto it = index.find(key);
        // The map keeps positions, not pointers, because rows may move its storage as it grows.
        if (it == index.end()) {
            it = index.emplace(key, rows.size()).first;
            rows.push_back({});
            rows.back().bot = r.bot;
            rows.back().map = r.map;
            rows.back().level = r.level;
            finished.emplace_back();
        }
        SimRow& row = rows[it->second];
        ++row.matches;
        if (r.outcome == SimResult::Outcome::Failed) {
            ++row.failed;
            row.failedSeeds.push_back(r.seed);
            continue;
        }
        finished[it->second].push_back(&r);
        if (r.Won()) ++row.wins;
        else row.lossSeeds.push_back(r.seed);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        SimRow& row = rows[i];
        std::vector<const SimResult*>& done = finished[i];
        const int n = static_cast<int>(done.size());
        std::sort(row.lossSeeds.begin(), row.lossSeeds.end());
        std::sort(row.failedSeeds.begin(), row.failedSeeds.end());
        // With failed matches only, the rate, interval and means keep their zeros; this also
        // avoids dividing by zero.
        if (n == 0) continue;
        row.winRate = static_cast<double>(row.wins) / n;
        std::tie(row.low, row.high) = Wilson(row.wins, n);
        for (const SimResult* r : done) {
            row.hpLeft += r->hp;
            row.roundReached += r->round;
        }
        row.hpLeft /= n;
        row.roundReached /= n;
        // The median match: ordered by how far it got, then by hit points left, then by seed.
        std::sort(done.begin(), done.end(), [](const SimResult* a, const SimResult* b) {
            return std::tie(a->round, a->hp, a->seed) < std::tie(b->round, b->hp, b->seed);
        });
        // Takes the lower middle: index 1 of four matches, index 2 of five.
        row.medianWorstRound = done[static_cast<size_t>(n - 1) / 2]->WorstRoundShare();
    }
    return rows;
}

std::string SimTable::Format(const std::vector<SimRow>& rows) {
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, "%-6s %-12s %5s %7s %5s %8s %15s %7s %6s %9s %6s  %s\n", "bot", "map", "level", "matches",
                  "wins", "win rate", "95% interval", "hp left", "round", "worst rnd", "failed", "seeds lost");
    out += line;
    for (const SimRow& r : rows) {
        char interval[32];
        std::snprintf(interval, sizeof interval, "%.1f-%.1f %%", r.low * 100, r.high * 100);
        std::snprintf(line, sizeof line, "%-6s %-12s %5d %7d %5d %6.1f %% %15s %7.1f %6.1f %7.0f %% %6d  %s\n", r.bot.c_str(),
                      r.map.c_str(), r.level, r.matches, r.wins, r.winRate * 100, interval, r.hpLeft, r.roundReached,
                      r.medianWorstRound * 100, r.failed, Seeds(r.lossSeeds).c_str());
        out += line;
    }
    return out;
}

// Fractions stay fractions here, and both seed lists are complete, unlike in the text table.
nlohmann::json SimTable::ToJson(const std::vector<SimRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const SimRow& r : rows)
        out.push_back({{"bot", r.bot},
                       {"map", r.map},
                       {"level", r.level},
                       {"matches", r.matches},
                       {"wins", r.wins},
                       {"failed", r.failed},
                       {"winRate", r.winRate},
                       {"interval", {r.low, r.high}},
                       {"hpLeft", r.hpLeft},
                       {"roundReached", r.roundReached},
                       {"medianWorstRound", r.medianWorstRound},
                       {"lossSeeds", r.lossSeeds},
                       {"failedSeeds", r.failedSeeds}});
    return out;
}

}  // namespace ct
