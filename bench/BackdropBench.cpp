// The match background: painting one map's picture, and drawing it behind an empty board
// through SDL's software renderer at 1280 x 720, with the ground layer kept and redrawn.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/BackdropRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "frontend/FrontendArt.h"
#include "presentation/BackgroundScaler.h"

using namespace engine;

namespace {

void BM_PaintMatchBackground(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        // A fresh name each time: the atlas keeps what it has.
        FrontendArt::PaintMap("bench_bg_" + std::to_string(n++), IdMapSelection::Crystal, 512, 288, 9);
    }
}
BENCHMARK(BM_PaintMatchBackground)->Unit(benchmark::kMillisecond);

void BM_DrawBoardWithBackdrop(benchmark::State& state) {
    World::Reset();
    Screen::SetResolution(1280, 720);
    SpriteAtlas::AddBuiltins();
    FrontendArt::PaintMap("bench_backdrop", IdMapSelection::Zelphy, 512, 288, 9);
    Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->FrameBoard();
    if (state.range(0) & 1) {
        GameObject* bg = GameObject::Create("Background", cam->transform());
        bg->transform()->SetLocalPosition({0.f, 0.f, 60.f});
        bg->AddComponent<BackdropRenderer>()->SetSprite(SpriteAtlas::Get("bench_backdrop"));
        bg->AddComponent<BackgroundScaler>()->_camera = cam;
    }
    Quaternion flat = Mathf::Euler({90.f, 0.f, 0.f});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            GameObject* go = GameObject::Create("cell");
            go->transform()->SetPosition({-3.5f + y, 0.f, -3.5f + x});
            go->transform()->SetRotation(flat);
            go->transform()->SetLocalScale({1.5f, 1.5f, 1.f});
            go->AddComponent<SpriteRenderer>()->SetSprite(SpriteAtlas::Get("cell"));
        }
    World::RunFrame();  // the scaler fits the picture
    auto renderer = SdlRenderer::CreateSoftware(1280, 720);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer->SetGroundCache(!(state.range(0) & 2));
    DrawList list;
    for (auto _ : state) {
        SceneRenderer::Build(list, cam);
        renderer->Render(list, cam->backgroundColor());
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    renderer.reset();
    World::Reset();
}
// 0: board alone, 1: with the backdrop; +2: the ground layer drawn afresh every frame.
BENCHMARK(BM_DrawBoardWithBackdrop)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The scaler's size check, which runs on every pass of every frame of a match.
void BM_BackgroundScalerCheck(benchmark::State& state) {
    World::Reset();
    Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->FrameBoard();
    GameObject* bg = GameObject::Create("Background", cam->transform());
    bg->transform()->SetLocalPosition({0.f, 0.f, 60.f});
    bg->AddComponent<BackdropRenderer>()->SetSprite(SpriteAtlas::Get("pixel"));
    auto* scaler = bg->AddComponent<BackgroundScaler>();
    scaler->_camera = cam;
    World::RunFrame();
    for (auto _ : state) scaler->CheckResize();
    World::Reset();
}
BENCHMARK(BM_BackgroundScalerCheck);

}  // namespace
