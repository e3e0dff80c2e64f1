/*
 * Builds the report by appending to one string, section by section. It first notes the bots and
 * maps in order of appearance and groups the finished matches by bot, map and level; matches that
 * failed stay out of these groups. The table and the win rate charts come from the ready-made
 * rows, the other sections from the groups. LineChart and BarChart return complete figures, with
 * Escape applied to their texts and Num to their measures.
 */
#include "SimReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace ct {

namespace {

// Series k takes colour k modulo 6, so a seventh series repeats the first colour. Bars use the
// first one.
const char* const kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b"};
// The margins leave a plot area of 420 - 44 - 12 = 364 by 240 - 14 - 30 = 196.
constexpr double kWidth = 420, kHeight = 240, kLeft = 44, kRight = 12, kTop = 14, kBottom = 30;

// Works on one character at a time, so the ampersand of an entity it has just written is not
// escaped again. Callers use the result as text between tags; the apostrophe passes through, and
// the SVG attributes here are quoted with it.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Rounds to the given number of decimals: 12.345 becomes "12.3" by default. snprintf cuts off
// whatever does not fit the buffer.
std::string Num(double v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

/// A line chart: x from 1 to xMax, y from 0 to yMax, one polyline per series.
struct Series {
    std::string name;
    std::vector<double> y;                  // y[i] at x = i + 1
    std::vector<std::pair<double, double>> whiskers;  // optional interval per point
};

std::string LineChart(const std::string& title, const std::vector<Series>& series, int xMax, double yMax, const std::string& xLabel,
                      const std::string& yLabel, bool percent) {
    const double w = kWidth - kLeft - kRight, h = kHeight - kTop - kBottom;
    // x = 1 lands on the left edge at 44 and xMax on the right edge at 408; with xMax = 5, x = 3
    // gives 44 + 2 / 4 * 364 = 226. With one position the division would be by zero, so the point
    // goes to the middle.
    auto X = [&](double x) { return kLeft + (xMax <= 1 ? w / 2 : (x - 1) / (xMax - 1) * w); };
    // SVG counts y downwards, hence the subtraction: 0 is drawn at 210, yMax at 14 and half of
    // yMax at 112.
    auto Y = [&](double y) { return kTop + h - (yMax <= 0 ? 0 : y / yMax * h); };
    std::string s = "<figure><figcaption>" + Escape(title) + "</figcaption><svg xmlns='http://www.w3.org/2000/svg' width='" + Num(kWidth, 0) +
                    "' height='" + Num(kHeight, 0) + "' role='img'>";
    // Five grid lines at quarters of yMax. With percent set and yMax = 1 their labels run 0%, 25%,
    // 50%, 75%, 100%.
    for (int i = 0; i <= 4; ++i) {
        const double v = yMax * i / 4;
        s += "<line x1='" + Num(kLeft) + "' x2='" + Num(kLeft + w) + "' y1='" + Num(Y(v)) + "' y2='" + Num(Y(v)) + "' class='grid'/>";
        s += "<text x='" + Num(kLeft - 4) + "' y='" + Num(Y(v) + 4) + "' class='ya'>" + (percent ? Num(v * 100, 0) + "%" : Num(v, 0)) + "</text>";
    }
    // Integer division thins out the labels: up to 19 positions each gets one, while 25 gives a
    // step of 2 and labels 1, 3, 5 up to 25.
    const int step = std::max(1, xMax / 10);
    for (int x = 1; x <= xMax; x += step) s += "<text x='" + Num(X(x)) + "' y='" + Num(kTop + h + 14) + "' class='xa'>" + std::to_string(x) + "</text>";
    s += "<text x='" + Num(kLeft + w / 2) + "' y='" + Num(kHeight - 2) + "' class='xa'>" + Escape(xLabel) + "</text>";
    s += "<text x='10' y='" + Num(kTop + h / 2) + "' class='yl' transform='rotate(-90 10 " + Num(kTop + h / 2) + ")'>" + Escape(yLabel) + "</text>";
    for (size_t k = 0; k < series.size(); ++k) {
        const Series& ser = series[k];
        const char* colour = kColours[k % std::size(kColours)];
        std::string points;
        for (size_t i = 0; i < ser.y.size(); ++i) points += Num(X(static_cast<double>(i + 1))) + "," + Num(Y(ser.y[i])) + " ";
        s += "<polyline fill='none' stroke='" + std::string(colour) + "' stroke-width='2' points='" + points + "'/>";
        // This loop draws the dots and their hover texts as well, so a series without whiskers is
        // a plain line. It reads y at the same index, so y needs at least as many entries as
        // whiskers.
        for (size_t i = 0; i < ser.whiskers.size(); ++i) {
            const double x = X(static_cast<double>(i + 1));
            s += "<line x1='" + Num(x) + "' x2='" + Num(x) + "' y1='" + Num(Y(ser.whiskers[i].first)) + "' y2='" + Num(Y(ser.whiskers[i].second)) +
                 "' stroke='" + colour + "'/>";
            s += "<circle cx='" + Num(x) + "' cy='" + Num(Y(ser.y[i])) + "' r='3' fill='" + colour + "'><title>" + Escape(ser.name) + " " +
                 std::to_string(i + 1) + ": " + Num(ser.y[i] * 100) + "%</title></circle>";
        }
        // The key has four names to a row, 90 apart; the fifth series starts the second row at x =
        // 52, y = 36.
        s += "<text x='" + Num(kLeft + 8 + 90.0 * static_cast<double>(k % 4)) + "' y='" + Num(kTop + 10 + 12.0 * static_cast<double>(k / 4)) +
             "' fill='" + colour + "' class='key'>" + Escape(ser.name) + "</text>";
    }
    return s + "</svg></figure>\n";
}

std::string BarChart(const std::string& title, const std::vector<std::pair<std::string, double>>& bars, bool percent) {
    const double rowH = 16, labelW = 150, w = 260;
    // The picture grows with the data: 20 bars need 14 + 20 * 16 + 6 = 340.
    const double height = kTop + rowH * static_cast<double>(bars.size()) + 6;
    double maxV = 0;
    for (auto& [_, v] : bars) maxV = std::max(maxV, v);
    std::string s = "<figure><figcaption>" + Escape(title) + "</figcaption><svg xmlns='http://www.w3.org/2000/svg' width='" + Num(labelW + w + 60, 0) +
                    "' height='" + Num(height, 0) + "' role='img'>";
    for (size_t i = 0; i < bars.size(); ++i) {
        const double y = kTop + rowH * static_cast<double>(i);
        // Bars are scaled to the largest value, not to 100 %: if the largest is 0.8, a bar of 0.4
        // is 130 of 260 long. If no value is above zero, the length is 0 and nothing is divided.
        const double len = maxV > 0 ? bars[i].second / maxV * w : 0;
        s += "<text x='" + Num(labelW - 4) + "' y='" + Num(y + 11) + "' class='ya'>" + Escape(bars[i].first) + "</text>";
        s += "<rect x='" + Num(labelW) + "' y='" + Num(y + 2) + "' width='" + Num(len) + "' height='" + Num(rowH - 4) + "' fill='" + kColours[0] + "'/>";
        s += "<text x='" + Num(labelW + len + 4) + "' y='" + Num(y + 11) + "' class='key'>" +
             (percent ? Num(bars[i].second * 100) + "%" : Num(bars[i].second, 2)) + "</text>";
    }
    return s + "</svg></figure>\n";
}

using Group = std::vector<const SimResult*>;

/// Hit points after round r (from 1) of a match; a match that ended earlier keeps its last value.
double HpAfter(const SimResult& r, size_t round) {
    // Round 0 stands for the start, which lets the loss of round 1 be taken as HpAfter(0) -
    // HpAfter(1).
    if (round == 0) return r.hpStart;
    if (r.hpByRound.empty()) return r.hp;
    // The list is indexed from 0 and rounds from 1. Past its end the match's final hit points
    // stand in.
    return round <= r.hpByRound.size() ? r.hpByRound[round - 1] : r.hp;
}

}  // namespace

std::string SimReport::Html(const std::vector<SimResult>& results, const std::vector<SimRow>& rows, const std::string& title) {
    std::vector<std::string> bots, maps;
    // The inner map sorts by level, so series built from it come in level order. The pointers lead
    // into results, which must stay in place while the page is built.
    std::map<std::string, std::map<std::string, std::map<int, Group>>> finished;  // bot → map → level
    int maxLevel = 0;
    for (const SimResult& r : results) {
        // A search of the vector instead of a set keeps the order of first appearance, which fixes
        // the order of sections and the colour of each bot.
        if (std::find(bots.begin(), bots.end(), r.bot) == bots.end()) bots.push_back(r.bot);
        if (std::find(maps.begin(), maps.end(), r.map) == maps.end()) maps.push_back(r.map);
        maxLevel = std::max(maxLevel, r.level);
        if (r.outcome != SimResult::Outcome::Failed) finished[r.bot][r.map][r.level].push_back(&r);
    }

    std::string h = "<!DOCTYPE html><html lang='en'><head><meta charset='utf-8'><title>" + Escape(title) +
                    "</title><style>body{font:14px sans-serif;margin:24px;color:#222}table{border-collapse:collapse}"
                    "td,th{border:1px solid #ccc;padding:3px 7px;text-align:right}th{background:#eee}td.l{text-align:left}"
                    "figure{display:inline-block;margin:8px 16px 8px 0;vertical-align:top}figcaption{font-weight:bold;margin-bottom:4px}"
                    ".grid{stroke:#ddd}.ya{font-size:10px;text-anchor:end}.xa{font-size:10px;text-anchor:middle}"
                    ".yl{font-size:10px;text-anchor:middle}.key{font-size:10px}</style></head><body>\n";
    h += "<h1>" + Escape(title) + "</h1>\n<p>" + std::to_string(results.size()) + " matches. Win rates count finished matches; the interval is the 95 % Wilson interval. "
         "Worst round: the share of the starting hit points that the costliest round of the median match took.</p>\n";

    h += "<h2>Table</h2><table><tr><th>bot</th><th>map</th><th>level</th><th>matches</th><th>wins</th><th>win rate</th><th>95 % interval</th>"
         "<th>hp left</th><th>round</th><th>worst round</th><th>failed</th><th>seeds lost</th></tr>\n";
    for (const SimRow& r : rows) {
        std::string seeds;
        for (uint32_t s : r.lossSeeds) seeds += (seeds.empty() ? "" : " ") + std::to_string(s);
        h += "<tr><td class='l'>" + Escape(r.bot) + "</td><td class='l'>" + Escape(r.map) + "</td><td>" + std::to_string(r.level) + "</td><td>" +
             std::to_string(r.matches) + "</td><td>" + std::to_string(r.wins) + "</td><td>" + Num(r.winRate * 100) + " %</td><td>" +
             Num(r.low * 100) + "–" + Num(r.high * 100) + " %</td><td>" + Num(r.hpLeft) + "</td><td>" + Num(r.roundReached) + "</td><td>" +
             Num(r.medianWorstRound * 100, 0) + " %</td><td>" + std::to_string(r.failed) + "</td><td class='l'>" + Escape(seeds) + "</td></tr>\n";
    }
    h += "</table>\n";

    h += "<h2>Win rate per level</h2>\n";
    for (const std::string& map : maps) {
        std::vector<Series> series;
        for (const std::string& bot : bots) {
            Series s{bot, {}, {}};
            // A value is pushed for every level up to maxLevel, even without a row, because
            // LineChart takes the index as the position. A missing row is drawn as 0 with an empty
            // interval.
            for (int level = 1; level <= maxLevel; ++level) {
                auto row = std::find_if(rows.begin(), rows.end(), [&](const SimRow& r) { return r.bot == bot && r.map == map && r.level == level; });
                s.y.push_back(row != rows.end() ? row->winRate : 0);
                s.whiskers.push_back(row != rows.end() ? std::make_pair(row->low, row->high) : std::make_pair(0.0, 0.0));
            }
            series.push_back(std::move(s));
        }
        h += LineChart(map, series, maxLevel, 1.0, "level", "win rate", true);
    }

    h += "<h2>Crystal hit points over the rounds</h2><p>Mean hit points after each round; a lost match counts as 0 from its end.</p>\n";
    for (const std::string& bot : bots)
        for (const std::string& map : maps) {
            std::vector<Series> series;
            // Starting rounds and top at 1 keeps the axes usable when this bot has no finished
            // match on the map; the chart is then drawn without series.
            int rounds = 1;
            double top = 1;
            for (auto& [level, group] : finished[bot][map]) {
                Series s{"level " + std::to_string(level), {}, {}};
                size_t most = 0;
                for (const SimResult* r : group) {
                    most = std::max(most, r->hpByRound.size());
                    top = std::max(top, static_cast<double>(r->hpStart));
                }
                for (size_t round = 1; round <= most; ++round) {
                    double sum = 0;
                    // The mean is over the whole group, with matches that ended early included
                    // through HpAfter: if one was lost at 0 in round 2 and another has 10 left
                    // after round 3, round 3 shows 5. A group exists only through a push_back, so
                    // its size is not zero.
                    for (const SimResult* r : group) sum += HpAfter(*r, round);
                    s.y.push_back(sum / static_cast<double>(group.size()));
                }
                rounds = std::max(rounds, static_cast<int>(most));
                series.push_back(std::move(s));
            }
            h += LineChart(bot + " on " + map, series, rounds, top, "round", "hit points", false);
        }

    h += "<h2>On winning boards</h2><p>Share of won matches whose last line-up had the hero or trait tier.</p>\n";
    for (const std::string& bot : bots) {
        std::map<std::string, int> heroes, traits;
        int wins = 0;
        for (auto& [map, levels] : finished[bot])
            for (auto& [level, group] : levels)
                for (const SimResult* r : group) {
                    if (!r->Won()) continue;
                    ++wins;
                    // The set counts a hero once per match even if several stood on the board, so
                    // a share cannot pass 100 %. Traits need no such step for results from
                    // SimMatch, which lists each name once.
                    for (const std::string& name : std::set<std::string>(r->heroes.begin(), r->heroes.end())) ++heroes[name];
                    for (const std::string& name : r->traits) ++traits[name];
                }
        auto top = [&](const std::map<std::string, int>& counts) {
            std::vector<std::pair<std::string, double>> bars;
            // Turns counts into shares of the wins: 3 of 4 gives 0.75.
            for (auto& [name, n] : counts) bars.emplace_back(name, wins ? static_cast<double>(n) / wins : 0);
            // The map hands the names over in alphabetical order, and the stable sort keeps that
            // order among equal shares. The cut to 20 must come after it to keep the largest.
            std::stable_sort(bars.begin(), bars.end(), [](auto& a, auto& b) { return a.second > b.second; });
            if (bars.size() > 20) bars.resize(20);
            return bars;
        };
        h += BarChart(bot + ": heroes (" + std::to_string(wins) + " wins)", top(heroes), true);
        h += BarChart(bot + ": trait tiers", top(traits), true);
    }

    h += "<h2>Rounds that take the most hit points</h2><p>Mean hit points lost in each round, and the three costliest rounds of each level.</p>\n";
    for (const std::string& bot : bots)
        for (const std::string& map : maps) {
            std::vector<Series> series;
            int rounds = 1;
            double top = 1;
            std::string worst = "<table><tr><th>level</th><th>costliest rounds (mean hit points lost)</th></tr>";
            for (auto& [level, group] : finished[bot][map]) {
                Series s{"level " + std::to_string(level), {}, {}};
                size_t most = 0;
                for (const SimResult* r : group) most = std::max(most, r->hpByRound.size());
                std::vector<std::pair<double, size_t>> losses;
                for (size_t round = 1; round <= most; ++round) {
                    double sum = 0;
                    // A fall from 20 to 17 adds 3. A match that is already over adds 0 when its
                    // last recorded value equals its final one.
                    for (const SimResult* r : group) sum += HpAfter(*r, round - 1) - HpAfter(*r, round);
                    const double mean = sum / static_cast<double>(group.size());
                    s.y.push_back(mean);
                    top = std::max(top, mean);
                    losses.emplace_back(mean, round);
                }
                // Sorts only the losses; the chart's values were stored separately in round order.
                // Equal means keep the earlier round first.
                std::stable_sort(losses.begin(), losses.end(), [](auto& a, auto& b) { return a.first > b.first; });
                std::string cells;
                // Up to three rounds, fewer for short matches, written like "round 5 (3.0), round
                // 2 (1.5)".
                for (size_t i = 0; i < losses.size() && i < 3; ++i)
                    cells += (i ? ", " : "") + std::string("round ") + std::to_string(losses[i].second) + " (" + Num(losses[i].first) + ")";
                worst += "<tr><td>" + std::to_string(level) + "</td><td class='l'>" + cells + "</td></tr>";
                rounds = std::max(rounds, static_cast<int>(most));
                series.push_back(std::move(s));
            }
            h += LineChart(bot + " on " + map + ": hit points lost per round", series, rounds, top, "round", "hit points lost", false);
            // The table opened in worst is closed here, after the rows of all levels have been
            // added.
            h += "<figure><figcaption>" + Escape(bot + " on " + map) + "</figcaption>" + worst + "</table></figure>\n";
        }
    return h + "</body></html>\n";
}

}  // namespace ct
