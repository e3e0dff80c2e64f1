#pragma once
#include <memory>
#include <optional>
#include <string>

#include "match/MatchSnapshot.h"

class GameContent;

/// The autosave: at the start of every Prepare the match is written into the stored settings
/// in one committed statement, so a kill at any moment leaves the last complete save. The main
/// menu offers to continue it; leaving, losing or passing the match deletes it. A save that
/// cannot be read (damaged, another format, other content) is moved aside under a stamped key
/// with one log line and is not offered.
class MatchSave {
public:
    static constexpr const char* kKey = "SavedMatch";
    static constexpr int kFormat = 1;

    /// The content saves are made with and checked against (set once it is loaded).
    static void SetContent(std::shared_ptr<const GameContent> content) { _content() = std::move(content); }
    /// Off while a replay plays or in runs that must not touch the save.
    static void SetEnabled(bool enabled) { _enabled = enabled; }
    static bool Enabled() { return _enabled; }
    /// Listens to the battle manager's Prepare (once per process).
    static void Install();

    /// Captures and writes the running match; false (logged) when there is nothing to save or
    /// the store refused it.
    static bool SaveNow();
    /// The stored save, checked; a damaged one is moved aside and none is returned.
    static std::optional<MatchSnapshot> Load();
    /// The stored save if it is readable, leaving the store as it is.
    static std::optional<MatchSnapshot> Peek();
    static void Delete();
    /// "Zelphy level 3, round 7".
    static std::string Describe(const MatchSnapshot& save);

    /// Continues the stored save: selects its level and loads the match scene, which then
    /// rebuilds it. False when there is no readable save.
    static bool Continue();
    /// The save the starting match scene must rebuild, taken once.
    static std::optional<MatchSnapshot> TakePending();
    static const std::optional<MatchSnapshot>& PeekPending() { return _pending; }
    /// Makes the next match scene rebuild this save (a replay that began from one).
    static void SetPending(MatchSnapshot save) { _pending = std::move(save); }
    static const std::shared_ptr<const GameContent>& Content() { return _content(); }
    /// Checksum of the loaded content ("" before it is loaded).
    static std::string ContentChecksum();
    /// Text form of a snapshot as stored, with its format, content and check fields.
    static std::string Encode(const MatchSnapshot& save);
    /// Reads a stored text; none with the reason when it is not a sound save of this content.
    static std::optional<MatchSnapshot> Decode(const std::string& text, std::string& error);

    /// Told after each save is committed (the console acknowledges it).
    static inline void (*onSaved)(const MatchSnapshot& save) = nullptr;

private:
    static void OnPrepareStarting();
    static std::shared_ptr<const GameContent>& _content() {
        static std::shared_ptr<const GameContent> content;
        return content;
    }
    static inline bool _enabled = true;
    static inline std::optional<MatchSnapshot> _pending;
};
