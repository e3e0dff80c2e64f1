#pragma once
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace ct {

/// The parts the game's command line and `sim` share: the options both take and how a parse ends
/// (help on standard output, one error line on standard error, the exit status to return).
class CommandLineParser {
public:
    /// `name` starts every error line ("crystal-tactics sim"); `helpHint` is what the line
    /// points the reader to ("--help", "sim --help").
    CommandLineParser(CLI::App& cli, std::string name, std::string helpHint);

    /// --content and --data-dir, with the same meaning in the game and in the simulator.
    void AddDataOptions(std::string& content, std::string& dataDir);

    /// The exit status when the run ends here (0 after --help, 2 after a bad option), else none.
    std::optional<int> Parse(int argc, char** argv);

    /// Writes "NAME: MESSAGE" to standard error and returns 2, the status of bad arguments.
    int Fail(const std::string& message) const;

private:
    /// 2 after naming an option that takes a value but got none, or another option in its place.
    std::optional<int> CheckValues(int argc, char** argv) const;
    /// "--anything", or a short name of this parser ("-h"); "-" and "-3" are values.
    bool NamesAnOption(const std::string& word) const;

    CLI::App& _cli;
    std::string _name, _helpHint;
};

}  // namespace ct
