/*
 * Turns a 1-based rank into a bounds-checked index into the colour list.
 */
#include "presentation/RankColorConfig.h"

std::optional<engine::Color> RankColorConfig::GetColor(int rank) const {
    // An empty list refuses every rank.
    if (rank < 1 || rank > static_cast<int>(_colors.size())) return std::nullopt;
    return _colors[static_cast<size_t>(rank - 1)];
}
