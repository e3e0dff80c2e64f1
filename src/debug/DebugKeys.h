#pragma once
#include <string>

/// The match's debug keys (W, B, P, X, 1, 2, Space, R) act only while the top bar's debug toggle
/// is on, so a player's stray keystroke never changes the phase or the display.
class DebugKeys {
public:
    static bool Active();
    /// The key went down this frame and debug keys are live.
    static bool Pressed(const std::string& key);
    /// One of the keys above.
    static bool IsDebugKey(const std::string& key);
};
