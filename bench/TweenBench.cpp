/*
 * Measures the tween engine in two ways: the cost of a world frame under a steady load, and the
 * cost of making and killing one tween. BuildLoad fills a freshly reset world, and its setters
 * write through raw pointers into a vector that the calling benchmark owns. That vector must
 * therefore keep its size and outlive the tweens, which is why the world is reset before the
 * benchmark returns.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;

namespace {

// 500 running tweens and 500 sequences of 3 tweens each, all looping so none finishes mid-run.
void BuildLoad(std::vector<float>& values) {
    engine::World::Reset();
    engine::TweenManager::SetCapacity(500, 500);
    // Sized once, before any pointer into it is taken, as a later resize could leave the setters
    // with dangling addresses. Odd slots below 500 belong to the plain value tweens, slots 500 to
    // 999 to the sequences.
    values.assign(1000, 0.f);
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("t");
        if (i % 2 == 0) {
            // Durations run from 1.0 (i = 0) to 1.498 (i = 498), so the moves do not all turn
            // round in the same frame.
            Tween::DOMove(go->transform(), Vector3(static_cast<float>(i), 1.f, 0.f), 1.f + 0.001f * static_cast<float>(i))
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            float* v = &values[static_cast<size_t>(i)];
            Tween::To(go, [v] { return *v; }, [v](float x) { *v = x; }, 10.f, 2.f).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutBack);
        }
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("s");
        float* v = &values[500 + static_cast<size_t>(i)];
        engine::Sequence s = Tween::NewSequence();
        // The rotation is joined to the scale, so both share the first 0.3 and the float follows
        // for 0.5: one pass lasts 0.8.
        s.Append(Tween::DOScale(go->transform(), 1.2f, 0.3f).SetEase(Ease::OutBack))
            .Join(Tween::DOLocalRotate(go->transform(), {0, 0, 15}, 0.3f))
            .Append(Tween::Float(0.f, 1.f, 0.5f, [v](float x) { *v = x; }))
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_TweenFrame500Tweens500Sequences(benchmark::State& state) {
    std::vector<float> values;
    BuildLoad(values);
    engine::World::RunFrames(2);  // past start-up
    for (auto _ : state) {
        engine::World::RunFrame();
        benchmark::DoNotOptimize(values.data());
    }
    // Both counts are read before the reset, while the load is still in the world.
    state.counters["live tweens"] = engine::TweenManager::LiveTweens();
    state.counters["live sequences"] = engine::TweenManager::LiveSequences();
    engine::World::Reset();
}
BENCHMARK(BM_TweenFrame500Tweens500Sequences)->Unit(benchmark::kMicrosecond);

// Creating and killing a delayed call, as components do every time they schedule one.
void BM_DelayedCallChurn(benchmark::State& state) {
    engine::World::Reset();
    engine::TweenManager::SetCapacity(500, 500);
    GameObject* go = GameObject::Create("owner");
    int calls = 0;
    for (auto _ : state) {
        // No frame runs inside the loop, so the tween never advances. The figure covers creation,
        // the id, the callback and the kill.
        engine::TweenHandle t = Tween::Float(0.f, 1.f, 1.f, nullptr).SetId(go).OnComplete([&calls] { ++calls; });
        t.Kill();
    }
    benchmark::DoNotOptimize(calls);
    engine::World::Reset();
}
BENCHMARK(BM_DelayedCallChurn);

}  // namespace
