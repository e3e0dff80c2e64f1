#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "frontend/IdMapSelection.h"
#include "heroes/HeroType.h"
#include "match/BattleManager.h"
#include "match/MatchRandom.h"

/// A running match as it stands when a Prepare is about to begin: counters, experience, every
/// player hero (in the order they were made, which decides the order they act in), the shop and
/// every random source. Applying it to a freshly started match scene and then beginning that
/// Prepare plays on exactly as the match that was captured.
class MatchSnapshot {
public:
    struct Unit {
        HeroType type = HeroType::None;
        int level = 1;
        bool undead = false;     // has had the Undead trait (never forgotten)
        int homeSlot = 1;        // the bench slot it was made on (its place in the scene)
        int slot = 1;            // the bench slot it holds or last held
        bool onBoard = false;
        engine::Vector2Int node;  // its cell, on the board
    };
    struct Offer {
        HeroType type = HeroType::None;  // None: the slot never held an offer
        bool bought = false;
    };

    IdMapSelection map = IdMapSelection::Zelphy;
    int indexLevel = 0;
    BattleManager::Counters counters;  // round: the last round played
    int expLevel = 0, expCurrent = 0, expTotal = 0;
    std::vector<Unit> units;
    std::vector<int> boardOrder;  // indexes into units, in the battle manager's board order
    std::vector<Offer> offers;
    bool shopLocked = false;
    bool viewedAds = false;
    MatchRandom random;
    std::string record;                      // the line-ups recorded so far (match data JSON)

    /// The round this Prepare begins.
    int NextRound() const { return counters.round + 1; }

    /// The running match; none outside a match scene with a selected level.
    static std::optional<MatchSnapshot> Capture();
    /// Rebuilds the match in the freshly started match scene; false with the reason when the
    /// scene cannot take it (nothing has changed then only if it failed before the heroes).
    bool Apply(std::string& error) const;

    nlohmann::ordered_json ToJson() const;
    /// Reads and checks every field; none with the reason when anything is missing or wrong.
    static std::optional<MatchSnapshot> FromJson(const nlohmann::json& j, std::string& error);
};
