#include "GameApp.h"

#include <fstream>
#include <iostream>

#include "Console.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "match/GameStatics.h"

namespace ct {

namespace {
constexpr const char* kEmptyScene = "Empty";
}

GameApp::GameApp(RunOptions options)
    : _options(std::move(options)), _out(_options.textFormat), _console(std::make_unique<Console>(_out)) {}

GameApp::~GameApp() { GameStatics::ResetAll(); }

void GameApp::WatchScenes() {
    engine::SceneManager::AddSceneLoadedListener([this](engine::Scene* s) {
        _out.Write({{"event", "scene"}, {"name", s->name()}, {"t", ConsoleOutput::Seconds(engine::Time::time())}});
    });
}

int GameApp::Run() {
    if (_options.seed) engine::Random::SeedAll(*_options.seed);
    WatchScenes();
    // Until the game's own scenes are registered, a run boots an empty scene.
    engine::SceneManager::Register(kEmptyScene, [] {});
    std::string first = _options.scene.empty() ? kEmptyScene : _options.scene;
    if (!engine::SceneManager::Has(first)) {
        std::cerr << "crystal-tactics: no scene named '" << first << "'\n";
        return 2;
    }
    engine::SceneManager::LoadScene(first);
    engine::World::RunFrame();
    if (!_options.script.empty()) return RunScript();
    engine::World::RunFrames(_options.frames < 0 ? 0 : _options.frames);
    return 0;
}

int GameApp::RunScript() {
    if (_options.script == "-") return _console->Run(std::cin, true);
    std::ifstream file(_options.script);
    if (!file) {
        std::cerr << "crystal-tactics: cannot read script '" << _options.script << "'\n";
        return 2;
    }
    return _console->Run(file, false);
}

}  // namespace ct
