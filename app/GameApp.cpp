/*
 * Carries one run of the game from its options to an exit status. Run opens the script, lets Start
 * load content, bring up the devices and enter the first scene, then picks one way to drive the
 * frames: a replay, a script, a bot, a fixed number of frames or a window. Start's order matters,
 * as scenes and level selection rely on the loaded content and the scene listener must be in place
 * before the first load. Steps that can fail return 0 to carry on, and any other value ends the
 * run with that status.
 */
#include "GameApp.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Console.h"
#include "BotPlayer.h"
#include "FrontConsole.h"
#include "HudConsole.h"
#include "MatchConsole.h"
#include "MetersConsole.h"
#include "SaveConsole.h"
#include "ShopConsole.h"
#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/app/FramePacer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frontend/IdMapSelection.h"
#include "frontend/LevelDataSelectionConfig.h"
#include "frontend/MapSelectionConfig.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "match/GameStatics.h"
#include "match/MatchRecorder.h"
#include "match/MatchSave.h"
#include "match/ReplayPlayer.h"
#include "match/MatchDataOfflineConfig.h"
#include "presentation/ArtNames.h"
#include "presentation/ArtSetup.h"
#include "scenes/BootScene.h"
#include "scenes/FrontendScenes.h"
#include "scenes/GalleryScene.h"
#include "scenes/MainGameScene.h"
#include "presentation/InterfaceScale.h"
#include "services/GameSettings.h"

namespace ct {

namespace {
constexpr const char* kName = "crystal-tactics: ";

// Waves for a match started without a chosen level: the first level of the first map.
std::shared_ptr<const MatchDataOfflineConfig> DefaultWaves(const GameContent& content) {
    // Maps without levels are passed over, so the waves come from the first map that has any. The
    // result is null when none does.
    for (const MapDataSelection& map : content.Maps()->Data())
        if (map.LevelConfig() && !map.LevelConfig()->Data().empty()) return map.LevelConfig()->Data().front().MatchData();
    return nullptr;
}
}  // namespace

// The command groups take references to the console and the output while they are built. Members
// are initialized in the order the class declares them, not the order listed here, so the class
// must declare _out first, then _console, then the groups.
GameApp::GameApp(RunOptions options, std::FILE* events)
    : _options(std::move(options)),
      _out(_options.textFormat, events),
      _console(std::make_unique<Console>(_out)),
      _match(std::make_unique<MatchConsole>(*_console, _out)),
      _shop(std::make_unique<ShopConsole>(*_console, _out)),
      _hud(std::make_unique<HudConsole>(*_console, _out)),
      _save(std::make_unique<SaveConsole>(*_console, _out)) {
    FrontConsole::Register(*_console);
    MetersConsole::Register(*_console);
}

// The command groups are released by hand so that none of them is still alive when the game's
// static state is reset. Left to the automatic member destruction, they would go after ResetAll
// instead.
GameApp::~GameApp() {
    engine::FramePacer::Uninstall();
    _save.reset();
    _hud.reset();
    _match.reset();
    _shop.reset();
    GameStatics::ResetAll();
}

void GameApp::WatchScenes() {
    // The listener captures this, so the GameApp must exist whenever a scene loads. The match and
    // HUD consoles are told first, and the event is written once they have handled the new scene.
    engine::SceneManager::AddSceneLoadedListener([this](engine::Scene* s) {
        _match->OnSceneLoaded();
        _hud->OnSceneLoaded();
        _out.Write({{"event", "scene"}, {"name", s->name()}, {"t", ConsoleOutput::Seconds(engine::Time::time())}});
    });
}

// The message goes to standard error, apart from the event stream, and the status equals the one
// the command line parser uses for bad arguments.
int GameApp::Fail(const std::string& message) {
    std::cerr << kName << message << "\n";
    return 2;
}

int GameApp::LoadContent() {
    if (!_options.dataDir.empty()) engine::Application::SetDataDirectory(_options.dataDir);
    const std::string dir = _options.content.empty() ? ContentLoader::DefaultDirectory() : _options.content;
    // These calls return an empty string on success and a message otherwise. Overrides are applied
    // after the file so that they win over it, in command line order, and before the content is
    // loaded.
    if (std::string e = GameSettings::Load(dir); !e.empty()) return Fail(e);
    for (const std::string& s : _options.sets)
        if (std::string e = GameSettings::ApplyOverride(s); !e.empty()) return Fail(e);
    ContentLoadResult loaded = ContentLoader::Load(dir);
    if (!loaded) return Fail(loaded.Error());
    if (std::string e = ArtSetup::Install(dir, std::cerr); !e.empty()) return Fail(e);
    _content = loaded.Content();
    MatchSave::SetContent(_content);
    MatchSave::Install();
    MatchRecorder::Install();
    ArtNames::Bind(*_content);
    // The scene gets its content before it is registered, and so before Start can load it by name.
    // The default waves serve a match for which no level was chosen.
    MainGameScene::SetContent({_content->Heroes(), _content->ExpTable(), _content->Times(), DefaultWaves(*_content)});
    MainGameScene::Register();
    FrontendScenes::Register(_content);
    GalleryScene::Register();
    return 0;
}

int GameApp::SelectLevel() {
    IdMapSelection map;
    if (!TryParse(_options.map, map)) return Fail("--map: unknown map '" + _options.map + "' (Zelphy, Crystal, RangeOfFire)");
    // Levels count from 1 on the command line and from 0 in the content, so `--level 3` asks for
    // index 2.
    std::optional<LevelSelected> selected = _content->SelectLevel(map, _options.level - 1);
    if (!selected) {
        const MapDataSelection* data = _content->Maps()->Find(map);
        // A map that is absent or has no level list is reported as having 0 levels.
        size_t count = data && data->LevelConfig() ? data->LevelConfig()->Data().size() : 0;
        return Fail("--level: map " + _options.map + " has " + std::to_string(count) + " levels, no level " +
                    std::to_string(_options.level));
    }
    GameManager::levelSelected = *selected;
    return 0;
}

int GameApp::Start() {
    // Seeding comes before anything else in the start-up, so that random numbers drawn while
    // content loads or the first scene starts already follow the seed.
    if (_options.seed) engine::Random::SeedAll(*_options.seed);
    // Loading before the devices start means that bad content ends the run without a window having
    // opened.
    if (int status = LoadContent()) return status;
    StartDevices();
    engine::Input::Install();
    engine::EventSystem::Install();
    InterfaceScale::Load();
    GameManager::skipTutorialThisRun = _options.skipTutorial;
    std::string first = _options.scene;
    if (!_options.map.empty()) {
        if (int status = SelectLevel()) return status;
        // An explicit --scene wins over the match scene that --map would otherwise start in; the
        // chosen level stays selected either way.
        if (first.empty()) first = MainGameScene::kName;
    }
    // Must come before the first LoadScene below, or that scene would get no event and the
    // consoles would not hear of it.
    WatchScenes();
    // A replay loads its own match when it runs.
    if (!_options.replay.empty()) return 0;
    // A plain run boots the start-up scene, which moves on to the main menu by itself.
    if (first.empty()) first = BootScene::kName;
    if (!engine::SceneManager::Has(first)) return Fail("no scene named '" + first + "'");
    engine::SceneManager::LoadScene(first);
    // This frame is not part of --frames: a headless run with --frames 10 steps 11 frames, this
    // one included.
    engine::World::RunFrame();
    // A run that begins in another scene does not start through Boot, so the services are started
    // from here.
    if (first != BootScene::kName) BootScene::StartServices();
    return 0;
}

int GameApp::Run() {
    // Opened first, so that a wrong path ends the run before content is loaded or a window
    // appears.
    if (int status = OpenScript()) return status;
    if (int status = Start()) return status;
    if (!_options.replay.empty()) return RunReplay();
    if (!_options.script.empty() || !_options.bot.empty()) {
        // A script takes precedence when a bot is named as well.
        const int status = !_options.script.empty() ? RunScript() : RunBot();
        // With a script or a bot driving the run, the picture shows where they left it (after
        // --frames more, if given).
        if (status != 0 || _options.screenshot.empty()) return status;
        return TakeScreenshot(0);
    }
    if (!_options.screenshot.empty()) return TakeScreenshot(1);
    // A negative frame count means --frames was not given. Headless without it runs no further
    // frames and quits, while a windowed run with --frames ends after that many.
    if (_options.headless || _options.frames >= 0) {
        engine::World::RunFrames(_options.frames < 0 ? 0 : _options.frames);
        return 0;
    }
    RunWindowed();
    return 0;
}

void GameApp::StartDevices() {
    using engine::Display;
    // A screenshot renders offscreen whatever the display; headless runs draw nothing and play no sound.
    Display::Mode mode = _options.headless ? Display::Mode::Headless
                         : !_options.screenshot.empty() ? Display::Mode::Offscreen
                                                        : Display::Mode::Windowed;
    Display::Options display;
    display.mode = mode;
    display.renderer = _options.renderer == "gpu"        ? engine::RenderPath::Gpu
                       : _options.renderer == "software" ? engine::RenderPath::Software
                                                         : engine::RenderPath::Auto;
    // When the wanted mode cannot start, the display falls back to headless. The variable mode
    // keeps the requested value, and the sound and pacing below go by that.
    if (!Display::Init(display)) Display::Init({Display::Mode::Headless});
    engine::AudioSystem::Init(mode != Display::Mode::Windowed);
    // A window shows the game in real time, whoever drives the frames; headless runs race.
    if (mode == Display::Mode::Windowed) engine::FramePacer::Install();
}

// The default applies only without --frames: 1 for a plain run, 0 after a script or bot, whose
// last state is to be shown. `--frames 30` runs 30 in either case.
int GameApp::TakeScreenshot(int framesByDefault) {
    engine::World::RunFrames(_options.frames < 0 ? framesByDefault : _options.frames);
    if (!engine::Display::Screenshot(_options.screenshot)) return Fail("could not write screenshot '" + _options.screenshot + "'");
    return 0;
}

void GameApp::RunWindowed() {
    // The frame pacer holds each frame to 1/60 s of real time.
    while (!engine::Display::quitRequested()) engine::World::RunFrame();
}

int GameApp::RunReplay() {
    if (!_options.map.empty() || !_options.scene.empty() || !_options.bot.empty())
        return Fail("--replay plays its own match: it takes no --map, --scene or --bot");
    std::string error;
    std::optional<ReplayFile> replay = ReplayPlayer::Open(_options.replay, error);
    if (!replay) return Fail(error);
    // Read now, because the next statement moves the recording away.
    const int frames = replay->frames;
    if (!ReplayPlayer::Start(std::move(*replay), error)) return Fail(error);
    engine::World::RunFrame();
    // A screenshot shows the frame --frames in, or without a count the end of the recording.
    if (!_options.screenshot.empty() && _options.frames >= 0) return TakeScreenshot(0);
    // The replay has started by now, so the script's own commands step it forward, and the
    // script's result is the status of the run.
    if (!_options.script.empty()) return RunScript();
    if (!_options.headless && _options.screenshot.empty() && _options.frames < 0) {
        RunWindowed();
        return 0;
    }
    // To the end of the recorded match, with room for the frames after its last input.
    const int limit = frames + 60 * 60;
    // The limit keeps a replay that never finishes from looping forever. The extra 3600 frames are
    // one minute at 60 a second, so a recording of 1000 frames is given up after 4600.
    for (int i = 0; i < limit && ReplayPlayer::IsPlaying(); ++i) engine::World::RunFrame();
    if (ReplayPlayer::IsPlaying()) {
        _out.Write({{"event", "error"}, {"line", 0}, {"message", "the replay did not reach its end"}});
        return 1;
    }
    if (!_options.screenshot.empty() && !engine::Display::Screenshot(_options.screenshot))
        return Fail("could not write screenshot '" + _options.screenshot + "'");
    return 0;
}

int GameApp::RunBot() {
    std::unique_ptr<BotPlayer> bot = BotPlayer::Create(_options.bot, *_console, _out);
    if (!bot) return Fail("--bot: unknown player '" + _options.bot + "' (" + BotPlayer::Names() + ")");
    if (auto error = bot->Play()) {
        _out.Write({{"event", "error"}, {"line", 0}, {"message", *error}});
        return 1;
    }
    return 0;
}

int GameApp::OpenScript() {
    if (_options.script.empty() || _options.script == "-") return 0;
    // A folder opens like a file and reads as empty, which would pass for a script that ran.
    std::error_code ignored;
    // Passing an error code keeps is_directory from throwing. If the path cannot be examined the
    // answer is false, and the open below reports the problem.
    if (std::filesystem::is_directory(_options.script, ignored)) return Fail("cannot read script '" + _options.script + "': it is a folder");
    _scriptFile.open(_options.script);
    if (!_scriptFile) return Fail("cannot read script '" + _options.script + "'");
    return 0;
}

int GameApp::RunScript() {
    if (_options.script == "-") return _console->Run(std::cin, true);
    return _console->Run(_scriptFile, false);
}

}  // namespace ct
