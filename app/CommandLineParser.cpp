/*
 * Runs a CLI11 parse and turns each outcome into an exit status or "carry on". Before the library
 * sees the arguments, a pass over the raw words looks for options left without their value,
 * because the library would report those in a confusing way. Both stages report through Fail, so
 * their errors look the same.
 */
#include "CommandLineParser.h"

#include <iostream>

namespace ct {

CommandLineParser::CommandLineParser(CLI::App& cli, std::string name, std::string helpHint)
    : _cli(cli), _name(std::move(name)), _helpHint(std::move(helpHint)) {}

void CommandLineParser::AddDataOptions(std::string& content, std::string& dataDir) {
    _cli.add_option("--data-dir", dataDir, "where stored settings, the device id and local service output live");
    _cli.add_option("--content", content, "read the configuration assets from DIR instead of data/");
}

// An unknown word such as `--mpas` counts too, so `--bot --mpas` is reported as a missing value
// for --bot.
bool CommandLineParser::NamesAnOption(const std::string& word) const {
    return (word.size() > 2 && word.compare(0, 2, "--") == 0) || (word.size() > 1 && word[0] == '-' && _cli.get_option_no_throw(word));
}

std::optional<int> CommandLineParser::CheckValues(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") return std::nullopt;
        if (word.size() < 2 || word[0] != '-') continue;
        // `--seed=5` gives the name `--seed`. Without an equals sign substr gets npos and the
        // whole word is the name.
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const CLI::Option* option = _cli.get_option_no_throw(name);
        if (!option || option->get_items_expected_min() == 0) continue;  // a flag, or unknown: the parser says
        if (equals != std::string::npos) {
            if (equals + 1 == word.size()) return Fail(name + " needs a value (see " + _helpHint + ")");
            continue;
        }
        if (i + 1 == argc) return Fail(name + " needs a value (see " + _helpHint + ")");
        if (NamesAnOption(argv[i + 1]))
            return Fail(name + " needs a value, got the option " + argv[i + 1] + " (see " + _helpHint + ")");
        // Steps over the accepted value so that it is not examined as an option in its turn.
        ++i;
    }
    return std::nullopt;
}

std::optional<int> CommandLineParser::Parse(int argc, char** argv) {
    // The parser would take the next option as the value ("--bot --maps all" leaves a stray "all"),
    // so a missing value is named before it parses.
    if (std::optional<int> status = CheckValues(argc, argv)) return status;
    try {
        // CallForHelp derives from ParseError, so its handler must stay first or --help would end
        // as an error with status 2.
        _cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << _cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return Fail(std::string(e.what()) + " (see " + _helpHint + ")");
    }
    return std::nullopt;
}

int CommandLineParser::Fail(const std::string& message) const {
    std::cerr << _name << ": " << message << "\n";
    return 2;
}

}  // namespace ct
