#pragma once
#include <functional>

namespace engine {

/// Hands work from worker threads to the main thread. Posted functions run, in posting order,
/// at the input stage of the next frame (or at an explicit Pump), never on the posting thread.
class MainThread {
public:
    /// Safe from any thread.
    static void Post(std::function<void()> fn);
    /// Runs everything posted so far; main thread only. Work posted while pumping waits a frame.
    static void Pump();
    /// Installs the per-frame pump; call once from the main thread before work can be posted.
    static void Install();
    /// Number of functions waiting (tests).
    static size_t Pending();
};

}  // namespace engine
