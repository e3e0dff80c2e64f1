#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "match/MatchData.h"

/// Reads a match record from a JSON text asset. A tool for looking at recorded matches; the game
/// itself does not call it.
class MatchDataLoader : public engine::Component {
public:
    void SetJsonMatchData(std::optional<std::string> text) { m_jsonMatchData = std::move(text); }
    const std::optional<std::string>& JsonMatchData() const { return m_jsonMatchData; }
    const std::shared_ptr<MatchData>& Current() const { return m_matchData; }

    /// With a text set: parses it, keeps and returns the result. Without: returns the kept one
    /// (none until a load succeeded). Text that does not parse logs an error, keeps the earlier
    /// record and returns none.
    std::shared_ptr<MatchData> Load();

private:
    std::optional<std::string> m_jsonMatchData;
    std::shared_ptr<MatchData> m_matchData;
};
