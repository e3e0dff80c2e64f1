#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "match/RoundData.h"

/// A match as a list of rounds. Its JSON form is fixed (uploads rely on it):
/// {"m_rounds":[{"_dataHeros":[{"_type":3,"_node":{"x":0,"y":2},"_level":1}]}]}
/// with hero types as integers and no white space.
class MatchData {
public:
    const std::vector<RoundData>& Rounds() const { return m_rounds; }
    void Add(const RoundData& round) { m_rounds.push_back(round); }
    /// Empties every round's hero list; the rounds stay.
    void Clear();

    std::string ToJson() const;
    /// Reads the JSON form into `out` (fields missing from the text keep their initial values).
    /// On failure returns false, leaves `out` unchanged and puts the reason in `error`.
    static bool FromJson(std::string_view text, MatchData& out, std::string& error);

private:
    std::vector<RoundData> m_rounds;
};
