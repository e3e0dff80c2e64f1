#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "match/StatusBattle.h"

#include "Console.h"
#include "ConsoleOutput.h"

class Hero;
class UITopHud;

namespace ct {

/// The built-in player "basic". It plays the running match through the console's own actions
/// (clicks on shop and popup buttons, taps and drags on board targets) until the match ends, and
/// writes one "bot" event per round. Each prepare phase it buys what it can afford (copies toward
/// a merge first, then heroes that grow its traits), buys experience when coins allow, merges,
/// fills the board up to the limit with its strongest units (melee in front, ranged behind),
/// sells what it cannot use and starts the round.
class BasicBot {
public:
    BasicBot(Console& console, ConsoleOutput& out) : _console(console), _out(out) {}
    /// Plays until the match ends; returns an error message when it could not play at all or the
    /// match could not be finished (a round that never ends, the help pages left open).
    std::optional<std::string> Play();
    /// Actions the game refused or could not take this match (for the report line).
    const std::vector<std::string>& Refused() const { return _refused; }

    static constexpr const char* kName = "basic";

private:
    bool Ended() const;
    std::string Stuck(StatusBattle phase) const;
    static bool TutorialOpen();
    UITopHud* Hud() const;
    bool Do(const std::string& line);
    void Wait(float seconds);
    void PlayPrepare();
    void BuyHeroes(bool copiesOnly);
    void BuyExperience();
    void Merge();
    void Arrange();
    void SellSurplus();
    void StartRound();
    void Report();

    Console& _console;
    ConsoleOutput& _out;
    std::vector<std::string> _refused;
    bool _noExpPopup = false;
    mutable engine::Ref<UITopHud> _hud;  // looked up once: Ended() runs every frame
};

}  // namespace ct
