#pragma once
#include <optional>
#include <vector>

#include "engine/math/Color.h"

/// Colours by hero rank: rank r takes entry r - 1; ranks outside 1..length have no colour.
class RankColorConfig {
public:
    RankColorConfig() = default;
    explicit RankColorConfig(std::vector<engine::Color> colors) : _colors(std::move(colors)) {}

    const std::vector<engine::Color>& Color() const { return _colors; }
    void SetColor(std::vector<engine::Color> colors) { _colors = std::move(colors); }
    /// The colour of a rank, or none for a rank outside 1..length.
    std::optional<engine::Color> GetColor(int rank) const;

private:
    std::vector<engine::Color> _colors;
};
