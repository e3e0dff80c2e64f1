#include "engine/app/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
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
        batch.swap(Queue());
    }
    for (auto& fn : batch) fn();
}

void MainThread::Install() {
    if (installed) return;
    installed = true;
    World::AddHook(World::Stage::Input, [] { Pump(); });
}

size_t MainThread::Pending() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

}  // namespace engine
