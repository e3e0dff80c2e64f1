#pragma once
#include <string>
#include <vector>

#include "SimResult.h"
#include "SimTable.h"

namespace ct {

/// The simulator's HTML report: one self-contained page (inline SVG and style, nothing fetched)
/// with the table, win rate per level for each map and bot, the crystal's hit points over the
/// rounds, how often each hero and trait tier stood on a winning board, and the costliest rounds.
class SimReport {
public:
    static std::string Html(const std::vector<SimResult>& results, const std::vector<SimRow>& rows, const std::string& title);
};

}  // namespace ct
