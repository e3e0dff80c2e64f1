#pragma once
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConsoleOutput.h"

namespace ct {

/// The automation console: one command a line, each run through the same frame loop and input
/// paths the game uses. Subsystems register their own commands and dump fields.
class Console {
public:
    using Args = std::vector<std::string>;
    /// Returns an error message, or nothing on success.
    using Command = std::function<std::optional<std::string>(const Args&)>;
    using DumpField = std::function<void(nlohmann::ordered_json&)>;

    explicit Console(ConsoleOutput& out);

    void Register(const std::string& name, Command command);
    void AddDumpFields(DumpField fields);

    /// Runs one command line; blank lines and # comments do nothing.
    std::optional<std::string> Execute(const std::string& line);
    /// Runs every line. From a file the first failure stops the run; from standard input the run
    /// goes on. Returns 0, or 1 when any command failed.
    int Run(std::istream& in, bool interactive);
    bool QuitRequested() const { return _quit; }

    /// Runs frames until pred() holds or the game-time limit passes; false on timeout or quit.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds);
    nlohmann::ordered_json Dump() const;
    ConsoleOutput& Output() { return _out; }


private:
    ConsoleOutput& _out;
    std::map<std::string, Command> _commands;
    std::vector<DumpField> _dumpFields;
    bool _quit = false;
};

}  // namespace ct
