#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/IdMapSelection.h"
#include "match/MatchRandom.h"

/// A recorded match: where it started (level, random sources, the saved match it continued, if
/// any) and every input of the player with the frame it reached the game, as console-like
/// actions ("press screen:640.000,360.000", "keydown z"). One JSON object a line: a header, the
/// inputs, and an end line that carries a check over everything before it, so a truncated or
/// edited file is refused instead of played wrongly.
class ReplayFile {
public:
    static constexpr int kFormat = 1;
    /// Replays kept in the data directory; older ones go.
    static constexpr size_t kKept = 20;

    struct Input {
        int frame = 0;  // logic frames since the match scene was built, from 1
        std::string action;
    };

    std::string content;  // checksum of the game content it was played with
    std::optional<uint32_t> seed;
    IdMapSelection map = IdMapSelection::Zelphy;
    int indexLevel = 0;
    bool tutorial = false;  // the help pages opened at its start
    int uiScale = 100;      // the interface scale it was played at: its taps land on that layout
    MatchRandom random;
    std::optional<nlohmann::json> start;  // the saved match it continued (snapshot state)
    std::vector<Input> inputs;
    std::string result;  // "Passed", "Lost" or "Left"
    int round = 0;       // the round it ended in
    int frames = 0;

    std::string Encode() const;
    /// None, with a message saying what is wrong, unless the text is a whole, unedited replay.
    static std::optional<ReplayFile> Decode(const std::string& text, std::string& error);
    static std::optional<ReplayFile> Read(const std::filesystem::path& file, std::string& error);

    /// Writes it into the replay directory under a new name, then keeps only the newest kKept.
    /// Returns the file, or empty (logged) when it could not be written.
    std::filesystem::path Store() const;

    static std::filesystem::path Directory();
    /// The stored replays, newest first.
    static std::vector<std::filesystem::path> List();
    /// The newest stored replay of a level, if any.
    static std::optional<std::filesystem::path> LastOf(IdMapSelection map, int indexLevel);
    /// "press screen:X,Y" and the like, or none for an action this file cannot hold.
    static bool IsAction(const std::string& action);
};
