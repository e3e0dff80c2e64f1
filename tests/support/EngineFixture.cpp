#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PlayerPrefs.h"

namespace ct::test {

namespace {

// Every test process keeps its stored settings in a fresh directory of its own: never the
// player's real data, and never shared with tests running beside it.
void UseOwnDataDirectory() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "ct-data-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        return std::filesystem::path(made ? made : pattern);
    }();
    // Registered once `dir` exists, so the clean-up runs before its destructor does.
    static const bool cleanup = [] {
        return std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }) == 0;
    }();
    (void)cleanup;
    engine::Application::SetDataDirectory(dir.string());
    engine::PlayerPrefs::Open(dir / "prefs.sqlite");
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace

void EngineFixture::SetUp() {
    UseOwnDataDirectory();
    engine::World::Reset();
    engine::Random::SeedAll(1);
}

void EngineFixture::TearDown() {
    engine::World::Reset();
    engine::Random::ClearSeed();
}

void EngineFixture::DrawnFrames(int n) {
    engine::DrawList list;
    for (int i = 0; i < n; ++i) {
        engine::World::RunFrame();
        engine::SceneRenderer::Build(list, engine::Camera::main());
    }
}

}  // namespace ct::test
