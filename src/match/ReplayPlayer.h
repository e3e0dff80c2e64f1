#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "match/ReplayFile.h"

namespace engine {
class Button;
}

/// Plays a recorded match back: selects its level, puts its random sources back as the match
/// scene is built, and feeds each recorded input at the frame it first reached the game. While
/// it plays, the watching player's own input never reaches the match: a tap only works the
/// buttons of the replay's bar (the event system's overlay: pause, speed, next round, close),
/// clicking them as a finger clicks any button. Saving, recording and rewards are off.
class ReplayPlayer {
public:
    static constexpr int kWatchSpeed = 4;

    /// Reads a replay and checks it against the loaded content; none with one message saying
    /// why it cannot be played.
    static std::optional<ReplayFile> Open(const std::filesystem::path& file, std::string& error);
    /// Starts playing: the match scene loads at once.
    static bool Start(ReplayFile replay, std::string& error);
    /// Where the player watched a replay from: CLOSE goes back there.
    enum class From { Menu, LevelList };
    /// Watches a stored replay from the game; false (logged) when it cannot be played.
    static bool Watch(const std::filesystem::path& file, From from = From::Menu);
    /// Watches the match this run recorded last (the result popups' button).
    static bool WatchLastRecorded();
    /// Stops playing; the match scene stays as it is.
    static void Stop();
    static bool IsPlaying() { return _playing; }
    /// The recorded match has been played to its end (passed, lost or left).
    static bool Finished() { return _finished; }

    /// The match scene is being built: the recorded start is put back.
    static void OnMatchBuilding();

    // The controls.
    static bool IsPaused() { return _paused; }
    static void TogglePause();
    /// 1 -> 2 -> 4 -> 1.
    static void CycleSpeed();
    /// The speed it plays at (also when changed by the console's speed).
    static int Speed();
    /// Runs on, undrawn, to the next Prepare (or the end).
    static void SkipToNextRound();
    /// Leaves the replay for the main menu, on the replay's level list when it was watched from there.
    static void Close();

    /// What the last replay was (for the end of a run of --replay).
    static const std::optional<ReplayFile>& Current() { return _replay; }

private:
    static void Install();
    static bool Gate(const engine::Input::RawEvent& e);
    static void OnPlayerInput(const engine::Input::RawEvent& e);
    /// The bar's button a finger at `screen` would press, if the topmost thing there is one.
    static engine::Button* ControlAt(const engine::Vector2& screen);
    static void Feed();
    static void OnPresent();
    static void Apply(int speed);

    static inline std::optional<ReplayFile> _replay;
    static inline bool _playing = false;
    static inline bool _finished = false;
    static inline bool _built = false;
    static inline bool _seen = false;
    static inline bool _paused = false;
    static inline int _speed = kWatchSpeed;
    static inline int _skipToRound = 0;
    static inline int _scaleBefore = 100;  // the watcher's own, back when the replay stops
    static inline int _startFrame = 0;
    static inline From _from = From::Menu;
    static inline size_t _next = 0;
    static inline engine::Ref<engine::Button> _pressed;  // the bar's button the watcher's finger went down on
};
