#include "CommandLineParser.h"

#include <iostream>

namespace ct {

CommandLineParser::CommandLineParser(CLI::App& cli, std::string name, std::string helpHint)
    : _cli(cli), _name(std::move(name)), _helpHint(std::move(helpHint)) {}

void CommandLineParser::AddDataOptions(std::string& content, std::string& dataDir) {
    _cli.add_option("--data-dir", dataDir, "where stored settings, the device id and local service output live");
    _cli.add_option("--content", content, "read the configuration assets from DIR instead of data/");
}

std::optional<int> CommandLineParser::Parse(int argc, char** argv) {
    try {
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
