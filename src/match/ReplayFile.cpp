/*
 * Turns a recorded match into JSON text, one object a line, and back, and keeps those texts as
 * files in the replay directory. Encode builds the header and input lines first and then adds an
 * end line with the checksum of everything before it. Decode goes the other way round: end line
 * and checksum first, then the header, then each input, and it hands back a result when all of
 * them pass. Read tests the file before its text goes to Decode. Store, List and LastOf share one
 * file name layout, which gives both the age order and the level, so they have to change together.
 */
#include "match/ReplayFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Checksum.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "presentation/InterfaceScale.h"

namespace {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;
// With its dot, because path::extension() returns the dot too and List compares the two directly.
constexpr const char* kExtension = ".replay";
// A replay is a few hundred kilobytes at most; anything far larger is not one of ours.
constexpr std::uintmax_t kMaxBytes = 64u << 20;

bool IsPoint(const std::string& text) {
    // "screen:X,Y" with X and Y plain decimal numbers.
    if (text.rfind("screen:", 0) != 0) return false;
    std::istringstream in(text.substr(7));
    float x = 0.f, y = 0.f;
    char comma = 0;
    if (!(in >> x >> comma >> y) || comma != ',') return false;
    in >> std::ws;
    // The whole text must be used up: "screen:1,2x" leaves the x unread, so the end is not reached
    // and the point is refused.
    return in.eof();
}

}  // namespace

bool ReplayFile::IsAction(const std::string& action) {
    const size_t space = action.find(' ');
    // Without a space, find gives npos and substr(0, npos) is the whole action, so "cancel"
    // becomes the verb "cancel" with an empty rest.
    const std::string verb = action.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : action.substr(space + 1);
    if (verb == "press" || verb == "move" || verb == "release") return IsPoint(rest);
    if (verb == "cancel") return rest.empty();
    // A key name has 1 to 32 characters and no space, since ReplayPlayer splits the action at
    // whitespace and would lose what follows.
    if (verb == "keydown" || verb == "keyup")
        return !rest.empty() && rest.size() <= 32 && std::none_of(rest.begin(), rest.end(), [](char c) { return c == ' '; });
    return false;
}

std::string ReplayFile::Encode() const {
    OJson header{{"replay", kFormat},
                 {"content", content},
                 {"seed", seed ? OJson(*seed) : OJson(nullptr)},
                 {"map", std::string(ToString(map))},
                 {"level", indexLevel + 1},
                 {"tutorial", tutorial},
                 {"uiScale", uiScale},
                 {"random", random.ToJson()},
                 {"start", start ? OJson(*start) : OJson(nullptr)}};
    // The check covers these exact bytes, the last newline included. dump() escapes line breaks
    // inside strings, so an object never spreads over two lines.
    std::string body = header.dump() + "\n";
    for (const Input& in : inputs) body += OJson{{"f", in.frame}, {"a", in.action}}.dump() + "\n";
    OJson end{{"end", result}, {"round", round}, {"frames", frames}, {"inputs", inputs.size()}, {"check", engine::Checksum::HexOf(body)}};
    return body + end.dump() + "\n";
}

std::optional<ReplayFile> ReplayFile::Decode(const std::string& text, std::string& error) {
    auto fail = [&](std::string why) -> std::optional<ReplayFile> {
        error = std::move(why);
        return std::nullopt;
    };
    // The end line closes the file: without it the recording was cut off.
    if (text.empty() || text.back() != '\n') return fail("it is truncated (no end line)");
    // Starts before the closing newline to find the one that ends the previous line. In "H\nE\n"
    // the search begins at 2 and finds 1, so the body is "H\n" and the end line "E". For a lone
    // "\n" the position wraps to a huge value, the newline at 0 is found, and the empty end line
    // then fails to parse.
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string::npos) return fail("it is truncated (no end line)");
    const std::string body = text.substr(0, lastStart + 1);
    Json end = Json::parse(text.substr(lastStart + 1), nullptr, false);
    if (end.is_discarded() || !end.is_object() || !end.contains("end") || !end.contains("check"))
        return fail("it is truncated (no end line)");
    // Compared before the body is parsed. The end line is not part of its own check, so its other
    // fields are tested after the inputs are read.
    if (!end["check"].is_string() || end["check"].get<std::string>() != engine::Checksum::HexOf(body))
        return fail("its check does not match (edited or damaged)");

    ReplayFile r;
    std::istringstream lines(body);
    std::string line;
    std::getline(lines, line);
    Json header = Json::parse(line, nullptr, false);
    if (header.is_discarded() || !header.is_object() || !header.contains("replay")) return fail("it does not start with a replay header");
    if (header["replay"] != kFormat) return fail("it is of format " + header["replay"].dump() + ", this game reads " + std::to_string(kFormat));
    std::string why;
    // An absent "random" leaves the reason empty, which picks the general message below.
    std::optional<MatchRandom> random = header.contains("random") ? MatchRandom::FromJson(header["random"], why) : std::nullopt;
    if (!random) return fail(why.empty() ? "its header has no random sources" : why);
    r.random = *random;
    // The order matters: contains() and the type test come before each get(), which throws on a
    // wrong type. TryParse also fills r.map on the way.
    if (!header.contains("content") || !header["content"].is_string() || !header.contains("map") || !header["map"].is_string() ||
        !TryParse(header["map"].get<std::string>(), r.map) || !header.contains("level") || !header["level"].is_number_integer() ||
        header["level"].get<int>() < 1 || !header.contains("tutorial") || !header["tutorial"].is_boolean() || !header.contains("seed") ||
        !(header["seed"].is_null() || header["seed"].is_number_unsigned()) || !header.contains("start"))
        return fail("its header is incomplete");
    r.content = header["content"].get<std::string>();
    // Levels count from 1 in the file and from 0 in memory: Encode writes index 2 as 3, and 3 is
    // read back as 2.
    r.indexLevel = header["level"].get<int>() - 1;
    r.tutorial = header["tutorial"].get<bool>();
    if (!header["seed"].is_null()) r.seed = static_cast<uint32_t>(header["seed"].get<uint64_t>());
    if (!header["start"].is_null()) r.start = header["start"];
    // Older recordings were all played at 100 %.
    if (header.contains("uiScale")) {
        if (!header["uiScale"].is_number_integer() || !InterfaceScale::IsValid(header["uiScale"].get<int>()))
            return fail("its interface scale is not 100, 125 or 150");
        r.uiScale = header["uiScale"].get<int>();
    }

    int last = 0;
    for (int lineNo = 2; std::getline(lines, line); ++lineNo) {
        Json in = Json::parse(line, nullptr, false);
        if (in.is_discarded() || !in.contains("f") || !in["f"].is_number_integer() || !in.contains("a") || !in["a"].is_string())
            return fail("line " + std::to_string(lineNo) + " is not an input");
        Input input{in["f"].get<int>(), in["a"].get<std::string>()};
        // Frames start at 1 and may repeat but not fall: 5, 5, 7 passes, 5, 4 does not.
        // ReplayPlayer walks the list with one forward index and relies on this order.
        if (input.frame < std::max(1, last)) return fail("line " + std::to_string(lineNo) + ": frames go backwards");
        if (!IsAction(input.action)) return fail("line " + std::to_string(lineNo) + ": unknown action '" + input.action + "'");
        last = input.frame;
        r.inputs.push_back(std::move(input));
    }
    if (!end["end"].is_string() || !end.contains("frames") || !end["frames"].is_number_integer() || !end.contains("round") ||
        !end["round"].is_number_integer() || !end.contains("inputs") || end["inputs"] != r.inputs.size())
        return fail("its end line does not match its inputs");
    r.result = end["end"].get<std::string>();
    r.round = end["round"].get<int>();
    r.frames = end["frames"].get<int>();
    return r;
}

std::optional<ReplayFile> ReplayFile::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    // When the size cannot be read, file_size returns the largest possible value, so such a file
    // is refused here as well.
    if (std::filesystem::file_size(file, ec) > kMaxBytes) {
        error = "it is far too large for a replay";
        return std::nullopt;
    }
    // Binary, so that no line ending is converted and the bytes still match their check.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "it cannot be read";
        return std::nullopt;
    }
    return Decode(text.str(), error);
}

std::filesystem::path ReplayFile::Directory() { return engine::Application::dataPath() / "replays"; }

std::vector<std::filesystem::path> ReplayFile::List() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a directory that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Directory(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == kExtension) files.push_back(entry.path());
    // Names start with the time they were made, so the name order is the age order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.filename() > b.filename(); });
    return files;
}

std::optional<std::filesystem::path> ReplayFile::LastOf(IdMapSelection map, int indexLevel) {
    const std::string suffix = "-" + std::string(ToString(map)) + "-" + std::to_string(indexLevel + 1) + kExtension;
    for (const auto& file : List()) {
        const std::string name = file.filename().string();
        // The size test keeps the subtraction from wrapping below zero. List is newest first, so
        // the first match is the newest replay of the level.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) return file;
    }
    return std::nullopt;
}

std::filesystem::path ReplayFile::Store() const {
    std::error_code ec;
    std::filesystem::create_directories(Directory(), ec);
    const std::string stem = engine::FileTimeStamp();
    std::filesystem::path file;
    // Takes the first free number for this time stamp. The zeros in front keep name order equal to
    // number order: "010" sorts after "002", while "10" would sort before "2".
    for (int n = 1; n < 1000; ++n) {
        char seq[8];
        std::snprintf(seq, sizeof seq, "%03d", n);
        file = Directory() / (stem + "-" + seq + "-" + std::string(ToString(map)) + "-" + std::to_string(indexLevel + 1) + kExtension);
        if (!std::filesystem::exists(file, ec)) break;
    }
    // An empty string means success. On failure it returns before the clean-up, so no older replay
    // is removed for one that was not written.
    if (std::string e = engine::WriteFileAtomically(file, Encode()); !e.empty()) {
        engine::Log::Error("Replay not written to {}: {}", file.string(), e);
        return {};
    }
    std::vector<std::filesystem::path> all = List();
    // The list is newest first: with 21 files, indexes 0 to 19 stay and index 20 is removed.
    for (size_t i = kKept; i < all.size(); ++i) std::filesystem::remove(all[i], ec);
    return file;
}
