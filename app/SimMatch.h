#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "SimResult.h"
#include "frontend/IdMapSelection.h"

class GameContent;

namespace ct {

/// Plays simulated matches one after another in this process, headless, each exactly as
/// `crystal-tactics --headless --seed S --map M --level K --skip-tutorial --bot B` would play it.
class SimMatch {
public:
    /// Sets the engine up for headless play of the given content.
    explicit SimMatch(std::shared_ptr<const GameContent> content);
    ~SimMatch();
    SimMatch(const SimMatch&) = delete;
    SimMatch& operator=(const SimMatch&) = delete;

    SimResult Play(const std::string& bot, IdMapSelection map, int level, uint32_t seed);

private:
    std::shared_ptr<const GameContent> _content;
    std::FILE* _sink;  // the matches' console events go nowhere
};

}  // namespace ct
