// Hot paths of the engine core: raising a bus event, and object churn across frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "match/EventHandler.h"
#include "match/GameStatics.h"

namespace {

// Adds up the coins it is sent, giving each call a small effect that can be read afterwards.
class CoinListener : public engine::Behaviour {
public:
    int total = 0;
    void OnCoin(int c) { total += c; }
};

// Gives each object an Update that writes its transform, so the frames carry per-object work
// beyond creation and removal.
class Mover : public engine::Behaviour {
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(0.01f)); }
};
class Tag : public engine::Component {};

void BM_RaiseEventTo100Listeners(benchmark::State& state) {
    GameStatics::ResetAll();
    std::vector<CoinListener*> listeners;
    for (int i = 0; i < 100; ++i) {
        auto* l = engine::GameObject::Create("l")->AddComponent<CoinListener>();
        EventHandler::onCoinUpdated.Add(l, &CoinListener::OnCoin);
        listeners.push_back(l);
    }
    // One iteration raises one event, so the reported time covers all 100 handler calls.
    for (auto _ : state) EventHandler::CoinUpdated(1);
    // Using a total after the loop keeps the compiler from treating the handlers' sums as unused.
    benchmark::DoNotOptimize(listeners.front()->total);
    GameStatics::ResetAll();
}
BENCHMARK(BM_RaiseEventTo100Listeners);

// 10,000 objects with three components each are made in one frame, live one frame, and go.
void BM_CreateDestroy10000Objects(benchmark::State& state) {
    GameStatics::ResetAll();
    std::vector<engine::GameObject*> made;
    // Reserved once up front; clear() keeps the capacity, so the vector's own growth never enters
    // the timing.
    made.reserve(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            auto* go = engine::GameObject::Create("unit");
            go->AddComponent<Mover>();
            go->AddComponent<Tag>();
            go->AddComponent<Tag>();
            made.push_back(go);
        }
        engine::World::RunFrame();
        engine::World::RunFrame();
        for (auto* go : made) engine::Object::Destroy(go);
        // The pointers are dropped right after Destroy, so none is carried into the next
        // iteration's batch.
        made.clear();
        engine::World::RunFrame();
    }
    // Counts objects rather than iterations, so the rate reads as objects per second over a whole
    // cycle of three frames.
    state.SetItemsProcessed(state.iterations() * 10000);
    GameStatics::ResetAll();
}
BENCHMARK(BM_CreateDestroy10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
