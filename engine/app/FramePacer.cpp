/*
 * A Present hook sleeps until a deadline carried over from frame to frame, so late wake-ups do not
 * add up.
 */
#include "engine/app/FramePacer.h"

#include <thread>

#include "engine/core/World.h"

namespace engine {

void FramePacer::Install() {
    if (_hook) return;
    _due = Clock::now();
    _hook = World::AddHook(World::Stage::Present, [] { Wait(); });
}

void FramePacer::Uninstall() {
    if (_hook) World::RemoveHook(_hook);
    _hook = 0;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point due, Clock::time_point now) {
    Clock::time_point next = due + kStep;
    // As next is already one step on, restarting takes a now over five steps (about 83 ms) past
    // due.
    return next < now - kStallFrames * kStep ? now : next;
}

void FramePacer::Wait() {
    _due = Next(_due, Clock::now());
    std::this_thread::sleep_until(_due);
}

}  // namespace engine
