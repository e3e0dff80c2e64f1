#pragma once
#include <chrono>

namespace engine {

/// Holds the frame loop to 60 displayed frames a second of real time: after each presented
/// frame it sleeps off what the frame left of its 1/60 s. A windowed run installs it whoever
/// drives the frames (the window loop, a console script, a bot, a replay); headless runs never
/// do, so they step as fast as the machine allows.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep = std::chrono::microseconds(16667);
    /// A frame this far behind its time starts the schedule afresh instead of racing to catch up.
    static constexpr int kStallFrames = 4;

    /// Hooks the pacing into the Present stage, behind the drawing hooked in before it; a second
    /// call does nothing.
    static void Install();
    static void Uninstall();
    static bool installed() { return _hook != 0; }

    /// The time the next frame is due, after the frame that was due at `due` ended at `now`:
    /// one step on, so a short overrun is made up by the next frames, or `now` after a stall.
    static Clock::time_point Next(Clock::time_point due, Clock::time_point now);

private:
    static void Wait();
    static inline int _hook = 0;
    static inline Clock::time_point _due{};
};

}  // namespace engine
