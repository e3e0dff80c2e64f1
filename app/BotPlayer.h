#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "heroes/HeroType.h"
#include "match/StatusBattle.h"

#include "Console.h"
#include "ConsoleOutput.h"

class BoardSlotHero;
class Hero;
class UIRandomHero;
class UITopHud;

namespace ct {

/// What a built-in player saw of one round: written as its "bot" event and kept for the simulator.
struct BotRound {
    int round = 0;
    bool won = false;
    int hp = 0;
    int coin = 0;
    int level = 0;
    int units = 0;
};

/// A built-in player. It plays the running match through the console's own actions (clicks on
/// shop and popup buttons, taps and drags on board targets) until the match ends, and writes one
/// "bot" event per round; what it does in each prepare phase is up to the kind of player.
class BotPlayer {
public:
    BotPlayer(Console& console, ConsoleOutput& out) : _console(console), _out(out) {}
    virtual ~BotPlayer() = default;
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;

    /// Plays until the match ends; returns an error message when it could not play at all.
    std::optional<std::string> Play();
    /// Actions the game refused or could not take this match (for the log).
    const std::vector<std::string>& Refused() const { return _refused; }
    /// One entry per round played, in order.
    const std::vector<BotRound>& Rounds() const { return _rounds; }

    /// The player of that name, or nullptr when there is none.
    static std::unique_ptr<BotPlayer> Create(const std::string& name, Console& console, ConsoleOutput& out);
    /// The known names, as "basic, smart" (for messages).
    static std::string Names();
    static bool Exists(const std::string& name);

protected:
    /// Buys, sells and places for the round; the round is force-started afterwards.
    virtual void PlayPrepare() = 0;

    bool Do(const std::string& line);
    void Wait(float seconds);
    UIRandomHero* Shop() const;
    void OpenShop();
    void CloseShop();
    /// Opens the level popup, buys experience `times` times (fewer when refused) and closes it.
    int BuyExperience(int times);
    /// Sells the hero in that bench slot through its sell popup.
    bool SellSlot(int slot);
    /// Copies merge only on the board: puts every set of three equal copies there, each on the
    /// cell `cellFor` picks for its type, and waits for the merges after each set or once per level.
    void MergeCopies(const std::function<std::optional<engine::Vector2Int>(HeroType)>& cellFor, bool waitEachSet);

    static BoardSlotHero* Bench();
    /// Every hero the player owns: the board first, then the bench.
    static std::vector<Hero*> Owned();
    static int CopiesOf(HeroType type, int level);
    static std::string Cell(engine::Vector2Int node);
    static std::string Slot(int slot) { return "slot:" + std::to_string(slot); }

    Console& _console;
    ConsoleOutput& _out;

private:
    bool Ended() const;
    std::string Stuck(StatusBattle phase) const;
    static bool TutorialOpen();
    UITopHud* Hud() const;
    void StartRound();
    void Report();

    std::vector<std::string> _refused;
    std::vector<BotRound> _rounds;
    bool _noExpPopup = false;
    mutable engine::Ref<UITopHud> _hud;  // looked up once: Ended() runs every frame
    mutable engine::Ref<UIRandomHero> _shop;
};

}  // namespace ct
