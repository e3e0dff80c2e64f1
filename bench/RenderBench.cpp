// One drawn frame of a battle: the 8x8 board, the bench, 32 tokens with hit point and mana
// bars, a small heads-up bar, through SDL's software renderer at 1280 x 720.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/art/ArtLibrary.h"
#include "engine/art/ImageFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleScene.h"

using namespace engine;

namespace {

using ct::test::BattleScene;

// Parts of the frame, to see what costs what (BattleScene's parts, and two of the benchmark's own).
// kRedrawGround turns the renderer's ground cache off: the board is drawn afresh every frame,
// as on frames where a cell changes.
// kSprites draws the 32 units as art-set billboards (a 72 x 72 picture with a soft shadow)
// instead of painted tokens.
enum Parts {
    kBoard = BattleScene::kBoard,
    kTokens = BattleScene::kUnits,
    kBars = BattleScene::kBars,
    kHud = BattleScene::kHud,
    kAll = BattleScene::kAll,
    kRedrawGround = 16,
    kSprites = 32
};

// A unit-like picture: a figure with soft edges on a clear background, as the art set's are.
ArtImagePtr UnitPicture() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ct-bench-art";
    static bool written = [] {
        std::filesystem::create_directories(dir);
        ImageBuffer img(72, 72);
        img.FillCircle(36, 22, 9, Color::FromBytes(230, 200, 170));
        img.FillRoundedRect(24, 30, 24, 28, 6, Color::FromBytes(60, 90, 200));
        img.FillRect(22, 40, 28, 5, Color::FromBytes(236, 0, 140));
        return ImageFile::SavePng(img, dir / "unit.png");
    }();
    if (!written) return nullptr;
    ArtLibrary::SetRoot(dir);
    return ArtLibrary::Image("unit.png", {36.f, {0.5f, 0.5f}, Color::FromBytes(36, 92, 230), true});
}

Camera* BuildBattle(int parts = kAll) {
    World::Reset();
    Screen::SetResolution(1280, 720);
    BattleScene::Dress dress;
    if (parts & kSprites)
        dress = [](GameObject* unit, int) {
            auto* b = unit->AddComponent<BillboardRenderer>();
            b->SetImage(UnitPicture());
            b->SetAnchor(0.24f);
            b->SetShadow(0.38f);
            b->SetFaceForward(true);
        };
    return BattleScene::Build(32, parts & kAll, dress);
}

void BM_DrawBattleFrameSoftware(benchmark::State& state) {
    Camera* cam = BuildBattle(static_cast<int>(state.range(0)));
    auto renderer = SdlRenderer::CreateSoftware(1280, 720);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer->SetGroundCache(!(state.range(0) & kRedrawGround));
    DrawList list;
    for (auto _ : state) {
        SceneRenderer::Build(list, cam);
        renderer->Render(list, cam->backgroundColor());
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["commands"] = static_cast<double>(list.commands().size());
    renderer.reset();
    World::Reset();
}
// The whole frame first, then each part alone.
BENCHMARK(BM_DrawBattleFrameSoftware)->Arg(kAll)->Arg(kAll | kSprites)->Arg(kAll | kRedrawGround)->Arg(kBoard)->Arg(kTokens)->Arg(kBars)->Arg(kHud)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BuildBattleDrawList(benchmark::State& state) {
    Camera* cam = BuildBattle();
    DrawList list;
    for (auto _ : state) {
        SceneRenderer::Build(list, cam);
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    World::Reset();
}
BENCHMARK(BM_BuildBattleDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The interface's share of a headless frame: the pointer raycast and event dispatch over a
// heads-up display of 200 widgets (the battle scene's world objects included).
void BM_EventSystemFrame(benchmark::State& state) {
    BuildBattle();
    GameObject* canvas = GameObject::CreateUI("Hud");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        GameObject* b = GameObject::CreateUI("Button", canvas->transform());
        b->rectTransform()->anchoredPosition = {static_cast<float>(i % 10) * 60.f - 300.f, static_cast<float>(i / 10) * 40.f - 200.f};
        b->rectTransform()->sizeDelta = {50, 30};
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        GameObject* t = GameObject::CreateUI("Label", b->transform());
        t->AddComponent<Text>()->SetText("Buy");
    }
    EventSystem::Install();
    // The pointer moves every frame: a still one is only looked at twice a second.
    int i = 0;
    for (auto _ : state) {
        ScriptInput::Hover({static_cast<float>(200 + (i++ % 2) * 400), 300.f});
        Input::Sample();
        EventSystem::Process();
        benchmark::DoNotOptimize(EventSystem::IsPointerOverGameObject());
    }
    World::Reset();
}
BENCHMARK(BM_EventSystemFrame)->Unit(benchmark::kMicrosecond);

}  // namespace


#include "engine/core/SceneManager.h"
#include "match/ContentLoader.h"
#include "match/GameStatics.h"
#include "scenes/FrontendScenes.h"

namespace {

// The real main menu (map carousel, glow, buttons) drawn by the software renderer, as a window
// draws it on every frame that changes.
void BM_DrawMenuFrameSoftware(benchmark::State& state) {
    World::Reset();
    GameStatics::ResetAll();
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded) {
        state.SkipWithError(loaded.Error().c_str());
        return;
    }
    Screen::SetResolution(1280, 720);
    FrontendScenes::Register(loaded.Content());
    SceneManager::LoadScene("MainMenu");
    World::RunFrames(120);  // past the opening tweens
    auto renderer = SdlRenderer::CreateSoftware(1280, 720);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    DrawList list;
    for (auto _ : state) {
        SceneRenderer::Build(list, Camera::main());
        renderer->Render(list, Color::FromBytes(18, 21, 30));
        benchmark::DoNotOptimize(list.commands().size());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    renderer.reset();
    World::Reset();
    GameStatics::ResetAll();
}
BENCHMARK(BM_DrawMenuFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
