/*
 * Maps command names to functions and runs text lines against them, advancing the game by whole
 * frames as a command asks. A line goes from Run through Execute to its function, and an error
 * text travels back the same way to become an "error" event. The constructor registers the general
 * commands; other code adds its own commands and dump fields through Register and AddDumpFields.
 * Commands share the engine's world, so each one starts where the last left off.
 */
#include "Console.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ConsoleLine.h"
#include "frontend/SceneLoader.h"

namespace ct {

using engine::Time;

Console::Console(ConsoleOutput& out) : _out(out) {
    Register("step", [this](const Args& a) -> std::optional<std::string> {
        auto n = a.size() == 1 ? ConsoleLine::ParseInt(a[0]) : std::nullopt;
        if (!n || *n < 0) return "usage: step N (N >= 0 frames)";
        engine::World::RunFrames(*n);
        return std::nullopt;
    });
    Register("wait", [this](const Args& a) -> std::optional<std::string> {
        auto s = a.size() == 1 ? ConsoleLine::ParseSeconds(a[0]) : std::nullopt;
        if (!s) return "usage: wait S (0 <= S <= " + std::to_string(ConsoleLine::kMaxSeconds) + " seconds)";
        // Rounded to the nearest frame: 0.25 s runs 15 frames, 0.01 s runs 1 and 0.005 s runs
        // none.
        engine::World::RunFrames(static_cast<int>(std::lround(*s * 60.0)));
        return std::nullopt;
    });
    Register("until-scene", [this](const Args& a) -> std::optional<std::string> {
        if (a.empty() || a.size() > 2) return "usage: until-scene NAME [S]";
        float limit = 600.f;
        if (a.size() == 2) {
            auto s = ConsoleLine::ParseSeconds(a[1]);
            if (!s) return "until-scene: the time limit must be 0 to " + std::to_string(ConsoleLine::kMaxSeconds) + " seconds";
            limit = *s;
        }
        const std::string name = a[0];
        // Checked up front, so a mistyped name fails at once instead of running frames until the
        // limit.
        if (!engine::SceneManager::Has(name)) {
            std::string known;
            for (const std::string& n : engine::SceneManager::Names()) known += (known.empty() ? "" : ", ") + n;
            return "until-scene: unknown scene '" + name + "' (" + known + ")";
        }
        // Also past the loader's last fade-in, so the next command's touches reach the scene.
        auto active = [&] { return engine::SceneManager::GetActiveScene()->name() == name && !SceneLoader::IsLoading(); };
        if (!RunUntil(active, limit)) return "scene " + name + " not reached within " + ConsoleLine::FormatSeconds(limit) + " s";
        return std::nullopt;
    });
    Register("dump", [this](const Args&) -> std::optional<std::string> {
        _out.Write(Dump());
        return std::nullopt;
    });
    Register("quit", [this](const Args&) -> std::optional<std::string> {
        _quit = true;
        return std::nullopt;
    });
}

// Registering a name a second time replaces the earlier command.
void Console::Register(const std::string& name, Command command) { _commands[name] = std::move(command); }

void Console::AddDumpFields(DumpField fields) { _dumpFields.push_back(std::move(fields)); }

std::optional<std::string> Console::Execute(const std::string& line) {
    std::string name;
    Args args;
    if (auto error = ConsoleLine::Split(line, name, args)) return error;
    if (name.empty()) return std::nullopt;
    auto it = _commands.find(name);
    if (it == _commands.end()) return "unknown command '" + name + "'";
    return it->second(args);
}

int Console::Run(std::istream& in, bool interactive) {
    int status = 0;
    int lineNo = 0;
    // _quit is tested before the read, so no line after a `quit` is taken from the stream.
    for (std::string line; !_quit && std::getline(in, line);) {
        ++lineNo;
        // Lines with Windows endings keep a carriage return after getline, which is dropped here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto error = Execute(line)) {
            _out.Write({{"event", "error"}, {"line", lineNo}, {"message", *error}});
            status = 1;
            if (!interactive) break;
        }
    }
    return status;
}

// The condition is tested before each frame and once more after the last. One that already holds
// costs no frame and succeeds even with a limit of 0; a limit of 0.5 s runs at most 30 frames and
// tests up to 31 times.
bool Console::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    // The limit counts frames of 1/60 s, so a paused game still runs out of time.
    const double seconds = std::clamp(static_cast<double>(maxSeconds), 0.0, static_cast<double>(ConsoleLine::kMaxSeconds));
    const int maxFrames = static_cast<int>(std::ceil(seconds * 60.0));
    for (int i = 0; !pred(); ++i) {
        if (i >= maxFrames) return false;
        engine::World::RunFrame();
    }
    return true;
}

nlohmann::ordered_json Console::Dump() const {
    nlohmann::ordered_json d;
    d["event"] = "dump";
    d["scene"] = engine::SceneManager::GetActiveScene()->name();
    d["t"] = ConsoleOutput::Seconds(Time::time());
    d["frame"] = Time::frameCount();
    d["timeScale"] = Time::timeScale();
    // The callbacks all edit the same object in the order they were added, so a later one can
    // overwrite a key set earlier.
    for (auto& f : _dumpFields) f(d);
    return d;
}

}  // namespace ct
