/*
 * Connects the console to a running match: scripts can wait for a phase or press a key, dumps read
 * the match state, and phase changes and round results go out as event lines. The constructor
 * registers the commands, the dump fields and a render hook, then subscribes to the game's static
 * events; OnSceneLoaded renews that subscription for a new scene. Match state is read from
 * BattleManager on demand, and both the dump and the until command check that the match scene is
 * active before they ask it.
 */
#include "MatchConsole.h"

#include <cctype>

#include "ConsoleLine.h"

#include "board/BoardManager.h"
#include "economy/ExpCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptInput.h"
#include "heroes/Enemy.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "scenes/MainGameScene.h"
#include "ui/UITopHud.h"

namespace ct {

namespace {

using Json = nlohmann::ordered_json;

double Now() { return ConsoleOutput::Seconds(engine::Time::time()); }

// Having no active scene counts as not being in a match, so callers need no null check of their
// own.
bool InMatch() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == MainGameScene::kName;
}

// Takes one readout and builds the whole entry from it, so the fields describe the same moment.
// Species and classes start as explicit arrays, which makes a unit without tags show [] instead of
// null.
Json UnitJson(Hero* hero) {
    UnitReadout r = hero->Readout();
    Json species = Json::array();
    for (SpeciesHero s : r.species) species.push_back(std::string(ToString(s)));
    Json classes = Json::array();
    for (ClassHero c : r.classes) classes.push_back(std::string(ToString(c)));
    return Json{{"type", std::string(ToString(r.type))},
                {"level", r.level},
                {"side", std::string(ToString(r.side))},
                {"node", Json::array({r.node.x, r.node.y})},
                {"hp", r.hp},
                {"hpTotal", r.hpTotal},
                {"mana", r.mana},
                {"dying", r.dying},
                {"armor", ConsoleOutput::Decimal(r.armor)},
                {"damage", r.damage},
                {"interval", ConsoleOutput::Decimal(r.interval)},
                {"tags", Json{{"species", species}, {"classes", classes}}}};
}

// Different hero types per species and class on the player's board, in order of first appearance.
Json TraitsJson(const BattleManager& battle) {
    // Starting from an object keeps an empty board at {} in the dump; a default Json value would
    // print as null.
    Json species = Json::object();
    for (const SpeciesHeroInfo& info : battle.SpeciessHero()) species[std::string(ToString(info.Type()))] = info.Count();
    Json classes = Json::object();
    for (const ClassHeroInfo& info : battle.ClassHeros()) classes[std::string(ToString(info.Type()))] = info.Count();
    return Json{{"species", species}, {"classes", classes}};
}

// Writes the same match keys in and out of a match, so a reader can rely on their presence:
// outside the match scene they are null.
void DumpMatch(Json& d) {
    static const char* kMatchFields[] = {"phase", "round", "maxRound", "hp", "coin", "level", "exp", "expTotal",
                                         "heroInBoardMax", "board", "bench", "shop", "traits", "popups", "notification"};
    if (!InMatch()) {
        for (const char* f : kMatchFields) d[f] = nullptr;
        return;
    }
    BattleManager* battle = BattleManager::Instance();
    BoardManager* board = BoardManager::instance();
    d["phase"] = std::string(ToString(battle->StatusBattle()));
    d["round"] = battle->Round();
    d["maxRound"] = board ? board->MaxRound() : 0;
    d["hp"] = battle->HP();
    d["coin"] = battle->Coin();
    // The calculator counts levels from 0 while the dump counts from 1, so a stored 0 is shown as
    // 1.
    d["level"] = ExpCalculator::Level() + 1;
    d["exp"] = ExpCalculator::currentExp;
    d["expTotal"] = ExpCalculator::totalExp;
    d["heroInBoardMax"] = battle->HeroInBoardMax();
    Json units = Json::array();
    // The player's units come first and the enemies follow in the same array; the side field tells
    // them apart. Empty references and enemies without a hero are skipped.
    for (auto& h : battle->HeroOnBoard())
        if (h) units.push_back(UnitJson(h.Get()));
    for (Enemy* e : engine::FindObjectsOfType<Enemy>())
        if (Hero* h = e->Hero()) units.push_back(UnitJson(h));
    d["board"] = units;
    // Filled in as the bench, shop and popups arrive.
    d["bench"] = nullptr;
    d["shop"] = nullptr;
    d["traits"] = TraitsJson(*battle);
    d["popups"] = nullptr;
    d["notification"] = nullptr;
    // Another dump part may have filled menu already, so null is written only when the key is
    // absent.
    if (!d.contains("menu")) d["menu"] = nullptr;
}

}  // namespace

MatchConsole::MatchConsole(Console& console, ConsoleOutput& out) : _console(console), _out(out) {
    console.Register("until", [this](const Console::Args& a) -> std::optional<std::string> {
        if (a.empty() || a.size() > 2) return "usage: until PHASE [S]";
        StatusBattle phase;
        // EndMatch is a valid phase name to the parser but is refused here with the same message
        // as a misspelled one; the message lists the phases that can be waited for.
        if (!TryParse(a[0], phase) || phase == StatusBattle::EndMatch)
            return "until: unknown phase '" + a[0] + "' (Start, Prepare, Ready, Battle, EndRound, Waiting)";
        // Without a second argument the wait gives up after 600 seconds.
        float limit = 600.f;
        if (a.size() == 2) {
            auto s = ConsoleLine::ParseSeconds(a[1]);
            if (!s) return "until: the time limit must be 0 to " + std::to_string(ConsoleLine::kMaxSeconds) + " seconds";
            limit = *s;
        }
        // The scene test comes first so that the manager is not asked outside a match. The
        // condition simply stays false there, which lets a script start waiting before the match
        // scene is up.
        auto reached = [phase] { return InMatch() && BattleManager::Instance()->StatusBattle() == phase; };
        if (!_console.RunUntil(reached, limit))
            return "phase " + a[0] + " not reached within " + ConsoleLine::FormatSeconds(limit) + " s";
        return std::nullopt;
    });
    console.Register("key", [](const Console::Args& a) -> std::optional<std::string> {
        static const char* kUsage = "a letter, a digit, Space, Tab, Escape or Ctrl+ one of those";
        if (a.size() != 1) return std::string("usage: key K (") + kUsage + ")";
        std::string key = a[0];
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. "Ctrl+a" leaves "a", which becomes "A" below; a bare "Ctrl+" leaves an empty key,
        // which the next check refuses.
        bool ctrl = key.rfind("Ctrl+", 0) == 0;
        if (ctrl) key = key.substr(5);
        // The cast is needed because isalnum is undefined for negative char values. Named keys are
        // compared exactly, so "space" is refused although "a" and "A" are both accepted.
        bool single = key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]));
        if (!single && key != "Space" && key != "Tab" && key != "Escape")
            return "key: unknown key '" + a[0] + "' (" + kUsage + ")";
        if (single) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        // Ctrl stays down around the key, as fingers on a keyboard hold it.
        if (ctrl) engine::ScriptInput::KeyDown("Left Ctrl");
        engine::ScriptInput::Key(key);
        if (ctrl) engine::ScriptInput::KeyUp("Left Ctrl");
        // Runs one frame before returning, so the key press has had a frame to act in when the
        // next command is read.
        engine::World::RunFrame();
        return std::nullopt;
    });
    console.AddDumpFields(&DumpMatch);
    _frameHook = engine::World::AddHook(engine::World::Stage::Render, [this] { WatchFrame(); });
    Listen();
}

MatchConsole::~MatchConsole() {
    // The static events and the frame hook both refer to this object and would outlive it, so both
    // are detached here.
    Unlisten();
    engine::World::RemoveHook(_frameHook);
}

void MatchConsole::Listen() {
    EventHandler::onStatusBattleUpdated.Add(this, &MatchConsole::OnPhase);
    EventHandler::onRoundWin.Add(this, &MatchConsole::OnRoundWin);
    EventHandler::onRoundLose.Add(this, &MatchConsole::OnRoundLose);
    EventHandler::onChangedHP.Add(this, &MatchConsole::OnChangedHP);
}

// Must mirror Listen entry by entry: a handler added there but not removed here would still be
// called after destruction.
void MatchConsole::Unlisten() {
    EventHandler::onStatusBattleUpdated.Remove(this, &MatchConsole::OnPhase);
    EventHandler::onRoundWin.Remove(this, &MatchConsole::OnRoundWin);
    EventHandler::onRoundLose.Remove(this, &MatchConsole::OnRoundLose);
    EventHandler::onChangedHP.Remove(this, &MatchConsole::OnChangedHP);
}

void MatchConsole::OnSceneLoaded() {
    // Removing before adding moves these handlers behind those the scene registered while loading,
    // and avoids adding them on top of the earlier subscription.
    Unlisten();
    Listen();
    _ended = false;
    _hud = engine::FindObjectOfType<UITopHud>();
}

void MatchConsole::OnPhase(StatusBattle status) {
    _out.Write({{"event", "phase"},
                {"phase", std::string(ToString(status))},
                {"round", BattleManager::Instance()->Round()},
                {"t", Now()}});
}

// Round number and hit points are read when the event arrives, so the line shows what the handlers
// called earlier have already changed. The count passed to OnRoundWin and OnRoundLose is not used.
void MatchConsole::WriteRound(const char* result) {
    BattleManager* battle = BattleManager::Instance();
    _out.Write({{"event", "round"}, {"result", result}, {"round", battle->Round()}, {"hp", battle->HP()}, {"t", Now()}});
}

void MatchConsole::OnRoundWin(int) { WriteRound("Win"); }
void MatchConsole::OnRoundLose(int) { WriteRound("Lose"); }

// The end event belongs to the match screen's console part (HudConsole): it follows the popups.
void MatchConsole::OnChangedHP(int) {}
void MatchConsole::WatchFrame() {}

}  // namespace ct
