#pragma once
#include <string>
#include <vector>

/// One animation of the art set: its frames (paths inside the set), how long each is shown
/// and, for attacks, the frame on which the blow lands or the shot leaves.
struct ArtAnimation {
    std::vector<std::string> frames;
    float seconds = 0.1f;
    int impact = -1;
    bool empty() const { return frames.empty(); }
};
