/*
 * Turns a live match into a stored replay. Install attaches one listener to the input and one to
 * the render stage. OnMatchBuilding opens a recording with the level, settings and random state,
 * OnInput appends actions to it, and WatchFrame notices the end of the match and calls Finish.
 * They share one optional recording, and both listeners do nothing while it is empty.
 */
#include "match/MatchRecorder.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "match/BattleManager.h"
#include "match/GameManager.h"
#include "match/MatchSave.h"
#include "match/ReplayPlayer.h"
#include "presentation/InterfaceScale.h"
#include "ui/UIInterface.h"
#include "ui/UIResultPopup.h"
#include "ui/UITopHud.h"
#include "ui/UITutorialPopup.h"

namespace {

constexpr const char* kMatchScene = "MainGame";

// Writes the point in reference coordinates, not raw screen ones: reference (12.5, 40) becomes
// "screen:12.5,40".
std::string Point(const engine::Vector2& screen) {
    engine::Vector2 r = engine::Screen::ToReference(screen);
    // Nine significant digits carry a float through text unchanged.
    char text[64];
    std::snprintf(text, sizeof text, "screen:%.9g,%.9g", static_cast<double>(r.x), static_cast<double>(r.y));
    return text;
}

bool MatchSceneActive() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == kMatchScene;
}

}  // namespace

void MatchRecorder::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Input::SetObserver(&MatchRecorder::OnInput);
    engine::World::AddHook(engine::World::Stage::Render, [] { WatchFrame(); });
}

std::optional<std::string> MatchRecorder::ActionOf(const engine::Input::RawEvent& e) {
    using K = engine::Input::RawKind;
    switch (e.kind) {
        case K::PointerDown:
            if (e.button == 0) return "press " + Point(e.position);
            return std::nullopt;
        case K::PointerMove:
            // Only the finger's way matters; a hovering mouse changes nothing in a match.
            if (engine::Input::GetMouseButton(0)) return "move " + Point(e.position);
            return std::nullopt;
        case K::PointerUp:
            if (e.button == 0) return "release " + Point(e.position);
            return std::nullopt;
        case K::PointerCancel:
            return std::string("cancel");
        case K::KeyDown:
            return "keydown " + e.key;
        case K::KeyUp:
            return "keyup " + e.key;
    }
    return std::nullopt;
}

void MatchRecorder::OnMatchBuilding() {
    // Comes before the early return, so a recording still open from an earlier match is dropped
    // unstored even when no new one begins.
    _recording.reset();
    const LevelSelected& selected = GameManager::levelSelected;
    if (ReplayPlayer::IsPlaying() || !selected.chapter || !selected.levelData) return;
    ReplayFile r;
    r.content = MatchSave::ContentChecksum();
    if (engine::Random::HasFixedSeed()) r.seed = engine::Random::GetState().seed;
    r.map = selected.chapter->Id();
    r.indexLevel = selected.indexLevel;
    r.tutorial = !UITutorialPopup::IsSkipped();
    r.uiScale = InterfaceScale::Current();
    r.random = MatchRandom::Capture();
    if (const std::optional<MatchSnapshot>& pending = MatchSave::PeekPending()) r.start = nlohmann::json(pending->ToJson());
    _recording = std::move(r);
    // Input frames count from here: a match built at frame 1200 stores an input of frame 1260 as
    // 60.
    _startFrame = engine::Time::frameCount();
    _sceneSeen = false;
}

void MatchRecorder::OnInput(const engine::Input::RawEvent& e) {
    if (!_recording) return;
    if (std::optional<std::string> action = ActionOf(e))
        _recording->inputs.push_back({engine::Time::frameCount() - _startFrame, std::move(*action)});
}

void MatchRecorder::WatchFrame() {
    if (!_recording) return;
    if (!MatchSceneActive()) {
        // Built but not yet active, or gone: a match left without an end.
        if (_sceneSeen) Finish("Left");
        return;
    }
    _sceneSeen = true;
    // Loss is tested before the pass, so a frame showing both counts as "Lost". The return
    // matters, since Finish empties the recording and a second call would read an empty optional.
    if (UIResultPopup* result = UIInterface::Get<UIResultPopup>(); result && result->IsShowing()) {
        Finish("Lost");
        return;
    }
    if (UITopHud* hud = UIInterface::Get<UITopHud>(); hud && hud->MissionPassed()) Finish("Passed");
}

// Needs an open recording; WatchFrame checks that before calling.
void MatchRecorder::Finish(const char* result) {
    ReplayFile r = std::move(*_recording);
    // Moving from an optional leaves it engaged, so only this reset stops the listeners from
    // recording on.
    _recording.reset();
    r.result = result;
    r.round = BattleManager::Instance()->Round();
    r.frames = engine::Time::frameCount() - _startFrame;
    std::filesystem::path stored = r.Store();
    // An empty path leaves LastStored at the previous replay.
    if (!stored.empty()) _lastStored = stored;
}
