/*
 * Collects functions in a queue guarded by a mutex and runs them in batches from a World hook.
 */
#include "engine/app/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace {
// Never destroyed: a worker still finishing at process exit may post after statics are gone.
std::mutex& QueueMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<std::function<void()>>& Queue() {
    static auto* q = new std::vector<std::function<void()>>;
    return *q;
}
bool installed = false;
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(fn));
}

void MainThread::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(QueueMutex());
        // Taking the whole queue releases the lock before anything runs, so a function may itself
        // call Post without deadlock.
        batch.swap(Queue());
    }
    for (auto& fn : batch) fn();
}

void MainThread::Install() {
    // Later calls do nothing, which keeps a second hook from pumping in the same frame.
    if (installed) return;
    installed = true;
    World::AddHook(World::Stage::Input, [] { Pump(); });
}

size_t MainThread::Pending() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

}  // namespace engine
