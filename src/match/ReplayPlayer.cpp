/*
 * Plays a recorded match by queueing its inputs into a newly loaded match scene, each on its
 * recorded frame. Start checks the replay, sets the temporary overrides and loads the scene;
 * OnMatchBuilding then restores the random sources and marks the frame that inputs are counted
 * from. After that the Feed hook queues what is due until the match is over or its scene is gone,
 * and Stop takes the overrides back. Live input goes through Gate, which keeps it from the game
 * and turns it into clicks on overlay buttons. The state is static, so there is one replay at a
 * time.
 */
#include "match/ReplayPlayer.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "match/BattleManager.h"
#include "match/BattleSpeed.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "presentation/InterfaceScale.h"
#include "match/MatchRecorder.h"
#include "match/MatchSave.h"
#include "ui/HudScenes.h"
#include "ui/UIInterface.h"
#include "ui/UIResultPopup.h"
#include "ui/UITopHud.h"

namespace {

constexpr const char* kMatchScene = "MainGame";
// A skip runs at most this many undrawn steps (ten minutes of game), so a stuck match cannot hang it.
constexpr int kMaxSkipSteps = 60 * 600;

bool MatchSceneActive() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == kMatchScene;
}

// Either sign is enough. A popup or HUD that is not there counts as not over.
bool MatchOver() {
    UIResultPopup* result = UIInterface::Get<UIResultPopup>();
    UITopHud* hud = UIInterface::Get<UITopHud>();
    return (result && result->IsShowing()) || (hud && hud->MissionPassed());
}

/// "press screen:X,Y" as the raw event it was recorded from.
std::optional<engine::Input::RawEvent> ToEvent(const std::string& action) {
    using K = engine::Input::RawKind;
    std::istringstream words(action);
    std::string verb, rest;
    words >> verb >> rest;
    engine::Input::RawEvent e;
    // This mark is what gets the event through Gate; without it the event would be taken for the
    // watcher's own and held back.
    e.replayed = true;
    if (verb == "keydown" || verb == "keyup") {
        e.kind = verb == "keydown" ? K::KeyDown : K::KeyUp;
        e.key = rest;
        return e;
    }
    if (verb == "cancel") {
        e.kind = K::PointerCancel;
        return e;
    }
    float x = 0.f, y = 0.f;
    if (std::sscanf(rest.c_str(), "screen:%f,%f", &x, &y) != 2) return std::nullopt;
    // For an action that passed ReplayFile::IsAction, only "release" is left for the last case.
    e.kind = verb == "press" ? K::PointerDown : verb == "move" ? K::PointerMove : K::PointerUp;
    e.position = engine::Screen::FromReference({x, y});
    return e;
}

}  // namespace

std::optional<ReplayFile> ReplayPlayer::Open(const std::filesystem::path& file, std::string& error) {
    std::optional<ReplayFile> replay = ReplayFile::Read(file, error);
    if (!replay) {
        // Read's reason is still in error when the right side is built, so it ends up at the end
        // of the new message.
        error = "replay " + file.string() + " cannot be played: " + error;
        return std::nullopt;
    }
    if (replay->content != MatchSave::ContentChecksum()) {
        error = "replay " + file.string() + " was recorded with other game content (" + replay->content + ", now " +
                MatchSave::ContentChecksum() + ")";
        return std::nullopt;
    }
    return replay;
}

bool ReplayPlayer::Start(ReplayFile replay, std::string& error) {
    // Everything that can fail comes before Install and the assignments after it, so a refused
    // replay changes no game setting.
    const std::shared_ptr<const GameContent>& content = MatchSave::Content();
    std::optional<LevelSelected> level = content ? content->SelectLevel(replay.map, replay.indexLevel) : std::nullopt;
    if (!level) {
        error = "the replay's level does not exist";
        return false;
    }
    std::optional<MatchSnapshot> start;
    if (replay.start && !(start = MatchSnapshot::FromJson(*replay.start, error))) {
        error = "the replay's starting save is unreadable: " + error;
        return false;
    }
    Install();
    GameManager::levelSelected = *level;
    // Inverted: a recording that opened with the help pages needs them to count as unseen, so that
    // they open again under its recorded taps.
    GameManager::tutorialSeenOverride = !replay.tutorial;
    if (start) MatchSave::SetPending(std::move(*start));
    MatchSave::SetEnabled(false);
    // Has to be read before Override, or Stop would bring back the replay's scale instead of the
    // watcher's.
    _scaleBefore = InterfaceScale::Current();
    InterfaceScale::Override(replay.uiScale);
    _replay = std::move(replay);
    _playing = true;
    _finished = false;
    _built = _seen = _paused = false;
    _speed = kWatchSpeed;
    _skipToRound = 0;
    _from = From::Menu;
    // Straight in, never through the loading screen: the match runs from its build while that
    // screen's overlay still covers it, and the overlay would take the recorded touches of the
    // first frames from it (a match started from the command line has some at once).
    engine::SceneManager::LoadScene(kMatchScene);
    return true;
}

bool ReplayPlayer::Watch(const std::filesystem::path& file, From from) {
    std::string error;
    std::optional<ReplayFile> replay = Open(file, error);
    if (replay && Start(std::move(*replay), error)) {
        // Set after Start has succeeded, because Start itself resets it to Menu.
        _from = from;
        return true;
    }
    engine::Log::Error("{}", error);
    return false;
}

bool ReplayPlayer::WatchLastRecorded() {
    if (const std::optional<std::filesystem::path>& last = MatchRecorder::LastStored()) return Watch(*last);
    engine::Log::Error("There is no replay of this match to watch");
    return false;
}

void ReplayPlayer::Stop() {
    // Makes a second call harmless: Close may follow a Stop that Feed has already made. _replay
    // and _finished are left alone so that Current and Finished still answer afterwards.
    if (!_playing) return;
    _playing = false;
    _paused = false;
    _skipToRound = 0;
    GameManager::tutorialSeenOverride.reset();
    MatchSave::SetEnabled(true);
    if (BattleSpeed::InMatch()) BattleSpeed::Override(BattleSpeed::Stored());
    InterfaceScale::Override(_scaleBefore);
}

void ReplayPlayer::Install() {
    // The hooks stay for the whole process and idle while nothing plays. Adding them again for a
    // second replay would run Feed twice a frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Input::SetGate(&ReplayPlayer::Gate);
    engine::World::AddHook(engine::World::Stage::Render, [] { Feed(); });
    engine::World::AddHook(engine::World::Stage::Present, [] { OnPresent(); });
}

void ReplayPlayer::OnMatchBuilding() {
    if (!_playing || !_replay) return;
    _replay->random.Apply();
    // Recorded frames count from the building of the scene, so this is the zero that Feed
    // subtracts.
    _startFrame = engine::Time::frameCount();
    _next = 0;
    _built = true;
    _seen = false;
}

bool ReplayPlayer::Gate(const engine::Input::RawEvent& e) {
    if (!_playing || e.replayed) return true;
    OnPlayerInput(e);
    return false;
}

engine::Button* ReplayPlayer::ControlAt(const engine::Vector2& screen) {
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(screen, true);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    // The hit may be a child of the button, so the search climbs to the nearest one. If that
    // button is outside the overlay it belongs to the match, and the answer is null.
    for (engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
        if (engine::Button* button = t->gameObject()->GetComponent<engine::Button>())
            return engine::EventSystem::InOverlay(button->gameObject()) ? button : nullptr;
    return nullptr;
}

void ReplayPlayer::OnPlayerInput(const engine::Input::RawEvent& e) {
    // A press on one of the bar's buttons released over the same one clicks it, through the
    // button itself, so its click counts like any other.
    if (e.button != 0) return;
    engine::PointerEventData data;
    data.position = e.position;
    if (e.kind == engine::Input::RawKind::PointerDown) {
        engine::Button* button = ControlAt(e.position);
        // Stored even when null, so a press beside the bar forgets an earlier one.
        _pressed = button;
        if (button) button->OnPointerDown(data);
        return;
    }
    if (e.kind != engine::Input::RawKind::PointerUp && e.kind != engine::Input::RawKind::PointerCancel) return;
    engine::Button* pressed = _pressed.Get();
    // Forgotten before the handlers run, so each press is answered by one release at most.
    _pressed = {};
    if (!pressed) return;
    pressed->OnPointerUp(data);
    // A cancel, or a release away from the button, lifts it without a click.
    if (e.kind == engine::Input::RawKind::PointerUp && ControlAt(e.position) == pressed) pressed->OnPointerClick(data);
}

void ReplayPlayer::Feed() {
    if (!_playing || !_built) return;
    if (!MatchSceneActive()) {
        // Before the scene was first seen it is still loading, and Feed waits. Once it has been
        // seen, its absence means the match was left, which counts as played to the end.
        if (_seen) {
            _finished = true;
            Stop();
        }
        return;
    }
    if (!_seen) {
        _seen = true;
        Apply(_speed);
    }
    // Events queued now reach the game in the next step: the frame they were recorded in.
    const int nextFrame = engine::Time::frameCount() - _startFrame + 1;
    const auto& inputs = _replay->inputs;
    // With _startFrame 100 and a frame count of 104, nextFrame is 5: all inputs of frame 5 are
    // queued in file order and one of frame 9 waits. An input whose frame has already passed is
    // stepped over, not queued late.
    while (_next < inputs.size() && inputs[_next].frame <= nextFrame) {
        if (inputs[_next].frame == nextFrame)
            if (std::optional<engine::Input::RawEvent> e = ToEvent(inputs[_next].action)) engine::Input::Enqueue(std::move(*e));
        ++_next;
    }
    if (MatchOver()) {
        _finished = true;
        Stop();
    }
}

void ReplayPlayer::OnPresent() {
    if (!_playing) return;
    // A pause sets the steps per frame to 0, so waiting input is offered to Gate from here; the
    // bar needs it for the tap that resumes.
    if (_paused) engine::Input::OfferToGate();
    if (_skipToRound <= 0) return;
    const int target = _skipToRound;
    _skipToRound = 0;
    BattleManager* battle = BattleManager::Instance();
    // Playing and scene are tested again before each step, since a step can end the replay. After
    // 36000 steps the loop gives up and normal playback goes on.
    for (int i = 0; i < kMaxSkipSteps && _playing && MatchSceneActive(); ++i) {
        if (battle->Round() >= target && battle->IsPrepare()) break;
        engine::World::Step();
    }
}

void ReplayPlayer::Apply(int speed) {
    // Kept during a pause too, where the steps stay at 0; TogglePause calls Apply again and the
    // kept speed takes effect.
    _speed = speed;
    if (_paused) engine::World::SetStepsPerFrame(0);
    else BattleSpeed::Override(speed);
}

void ReplayPlayer::TogglePause() {
    _paused = !_paused;
    Apply(_speed);
}

int ReplayPlayer::Speed() { return BattleSpeed::Current(); }

void ReplayPlayer::CycleSpeed() {
    const int speed = Speed();
    // A speed other than 1 or 2 goes back to 1.
    Apply(speed == 1 ? 2 : speed == 2 ? 4 : 1);
}

void ReplayPlayer::SkipToNextRound() {
    // Only notes the request; OnPresent runs the steps, outside the click that asked for them.
    // Asked at round 3, the target is 4, reached at the first Prepare with Round() at 4 or more.
    if (_playing) _skipToRound = BattleManager::Instance()->Round() + 1;
}

void ReplayPlayer::Close() {
    // The replay selected its own level: the menu opens that level's list from it.
    if (_playing && _from == From::LevelList) GameManager::isBackLevelPopup = true;
    // Comes after the test above, because Stop clears _playing.
    Stop();
    HudScenes::LoadMenu();
}
