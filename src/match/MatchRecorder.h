#pragma once
#include <filesystem>
#include <optional>

#include "engine/input/Input.h"
#include "match/ReplayFile.h"

/// Records every match played: its start (level, random sources, a continued save) when the
/// match scene is built, then each input of the player as it reaches the game, and stores the
/// replay when the match is passed, lost or left.
class MatchRecorder {
public:
    /// Hooks into the input and the frame loop (once per process).
    static void Install();
    /// The match scene is being built: a new recording begins (not while a replay plays).
    static void OnMatchBuilding();
    /// The replay file of the last match stored in this run, if any.
    static const std::optional<std::filesystem::path>& LastStored() { return _lastStored; }
    static bool Recording() { return _recording.has_value(); }
    /// The action an input event stands for; none for what a replay does not need (hovering,
    /// other buttons than the first finger's).
    static std::optional<std::string> ActionOf(const engine::Input::RawEvent& e);

private:
    static void OnInput(const engine::Input::RawEvent& e);
    static void WatchFrame();
    static void Finish(const char* result);

    static inline std::optional<ReplayFile> _recording;
    static inline std::optional<std::filesystem::path> _lastStored;
    static inline int _startFrame = 0;
    static inline bool _sceneSeen = false;
};
