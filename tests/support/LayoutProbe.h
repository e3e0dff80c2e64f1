#pragma once
#include <string>
#include <vector>

namespace engine {
class FontMetrics;
}

namespace ct::test {

/// Looks at what the interface shows now, the way a player's eye and finger meet it: every
/// visible text must fit its box and stay on the panel it is written on (its nearest ancestor
/// with a visible picture, else the screen) without touching another text or a button it is
/// not part of where nothing opaque hides it, every visible interactive element must lie wholly on screen,
/// and no two of them may overlap unless the lower one sits under a modal layer (a full-cover
/// blocker that takes its touches). Each fault is one line naming the state and the elements.
class LayoutProbe {
public:
    explicit LayoutProbe(engine::FontMetrics& metrics) : _metrics(metrics) {}
    std::vector<std::string> Check(const std::string& state) const;

private:
    engine::FontMetrics& _metrics;
};

}  // namespace ct::test
