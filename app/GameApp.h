#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "ConsoleOutput.h"
#include "RunOptions.h"

class GameContent;

namespace ct {

class Console;
class MatchConsole;
class ShopConsole;
class HudConsole;
class SaveConsole;

/// One run of the game: sets the engine up for the options, starts the first scene and drives
/// the frame loop (from a console script, for a number of frames, or until the window closes).
class GameApp {
public:
    /// Events go to `events` (standard output unless a test or a driver wants them elsewhere).
    explicit GameApp(RunOptions options, std::FILE* events = stdout);
    ~GameApp();
    /// Returns the process exit status.
    int Run();
    /// Everything Run does before it hands the frames to a script, a bot or the window: content,
    /// devices and the first scene. Returns 0, or the exit status of a failed start.
    int Start();
    /// The console of this run, for drivers that play it from inside the process.
    Console& Commands() { return *_console; }

private:
    /// Opens --script before anything runs, so a missing file is a bad argument with no events.
    int OpenScript();
    int RunScript();
    /// The built-in player of --bot plays the running match; 1 when it could not.
    int RunBot();
    /// Plays back --replay: headless or for a screenshot to its end, windowed until the window closes.
    int RunReplay();
    /// Opens the window (or offscreen surface) and the audio device the options ask for.
    void StartDevices();
    /// Writes --screenshot after --frames more frames, or `framesByDefault` without a count.
    int TakeScreenshot(int framesByDefault);
    /// Runs frames until the window is closed.
    void RunWindowed();
    void WatchScenes();
    /// Settings, overrides and the configuration assets; 2 with one message when any is broken.
    int LoadContent();
    int SelectLevel();
    int Fail(const std::string& message);

    RunOptions _options;
    ConsoleOutput _out;
    std::unique_ptr<Console> _console;
    std::unique_ptr<MatchConsole> _match;
    std::unique_ptr<ShopConsole> _shop;
    std::unique_ptr<HudConsole> _hud;
    std::unique_ptr<SaveConsole> _save;
    std::shared_ptr<GameContent> _content;
    std::ifstream _scriptFile;
};

}  // namespace ct
