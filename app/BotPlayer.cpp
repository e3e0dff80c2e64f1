#include "BotPlayer.h"

#include <map>

#include "BasicBot.h"
#include "SmartBot.h"

#include "economy/BoardSlotHero.h"
#include "economy/ExpCalculator.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"
#include "scenes/AdvertScreen.h"
#include "scenes/MainGameScene.h"
#include "ui/UITopHud.h"
#include "ui/UITutorialPopup.h"

namespace ct {

namespace {

// Seconds allowed for a single wait, not for a whole round: 600 s is 36000 frames of 1/60 s.
constexpr float kRoundLimit = 600.f;

bool InMatch() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == MainGameScene::kName;
}

bool PhaseIs(StatusBattle s) { return BattleManager::Instance()->StatusBattle() == s; }

/// The board first, then the bench; the planners count copies often enough that a list each time shows.
template <class Visit>
void EachOwned(Visit&& visit) {
    for (auto& h : BattleManager::Instance()->HeroOnBoard())
        if (h) visit(h.Get());
    if (BoardSlotHero* bench = BattleManager::Instance()->slotHero.Get())
        for (SlotHero* s : bench->Slots())
            if (s->Hero()) visit(s->Hero());
}

}  // namespace

// A new kind of player has to be added here, in Names and in Exists together, since the command
// line accepts a name on the word of Exists alone.
std::unique_ptr<BotPlayer> BotPlayer::Create(const std::string& name, Console& console, ConsoleOutput& out) {
    if (name == BasicBot::kName) return std::make_unique<BasicBot>(console, out);
    if (name == SmartBot::kName) return std::make_unique<SmartBot>(console, out);
    return nullptr;
}

std::string BotPlayer::Names() { return std::string(BasicBot::kName) + ", " + SmartBot::kName; }

bool BotPlayer::Exists(const std::string& name) { return name == BasicBot::kName || name == SmartBot::kName; }

bool BotPlayer::Ended() const {
    // The scene is tested first, so the battle is asked for its HP only while the match scene is
    // active.
    if (!InMatch()) return true;
    if (BattleManager::Instance()->HP() <= 0) return true;
    UITopHud* hud = Hud();
    return hud && hud->MissionPassed();
}

UITopHud* BotPlayer::Hud() const {
    if (!_hud) _hud = engine::FindObjectOfType<UITopHud>();
    return _hud.Get();
}

bool BotPlayer::Do(const std::string& line) {
    // A refusal is kept with its command and reported as false; the caller decides whether to go
    // on.
    if (auto error = _console.Execute(line)) {
        _refused.push_back(line + ": " + *error);
        return false;
    }
    return true;
}

// The seconds are written with six decimals, so 0.25 is sent as "wait 0.250000" and runs 15
// frames. The result is not recorded among the refusals.
void BotPlayer::Wait(float seconds) { _console.Execute("wait " + std::to_string(seconds)); }

std::optional<std::string> BotPlayer::Play() {
    if (!InMatch()) return std::string("bot: no match is running");
    // The help pages hold the match in Start until a finger closes them; a bot has no business there.
    if (TutorialOpen()) return std::string("bot: the match cannot start while the help pages are open (--skip-tutorial skips them)");
    std::optional<std::string> error;
    // A wait that runs out while the match goes on means the match cannot be finished by playing.
    auto reach = [&](StatusBattle phase) {
        // After one wait has timed out, later ones return at once, which keeps the first error.
        if (error) return false;
        // Ended comes before the phase test because the match can leave its scene while frames
        // run.
        bool ok = _console.RunUntil([&] { return Ended() || PhaseIs(phase); }, kRoundLimit);
        if (!ok && !Ended()) error = Stuck(phase);
        return ok && !Ended();
    };
    while (!Ended()) {
        if (!reach(StatusBattle::Prepare)) break;
        // An advert of the last Waiting may still cover the screen: watch it out, as a player would.
        _console.RunUntil([] { return AdvertScreen::Showing() == nullptr; }, kRoundLimit);
        PlayPrepare();
        StartRound();
        // The round is decided, then the crystal takes its hits; report once Waiting comes or the match ends.
        reach(StatusBattle::EndRound);
        reach(StatusBattle::Waiting);
        // A match decided in this round but still in its scene gets its report too; the loop
        // condition then ends the play.
        if (error || !InMatch()) break;
        Report();
    }
    for (const std::string& r : _refused) engine::Log::Info("bot: refused {}", r);
    return error;
}

std::string BotPlayer::Stuck(StatusBattle phase) const {
    std::string why = "bot: the match cannot be finished: phase " + std::string(ToString(phase)) + " not reached within " +
                      std::to_string(static_cast<int>(kRoundLimit)) + " s (round " +
                      std::to_string(BattleManager::Instance()->Round()) + ", phase " +
                      std::string(ToString(BattleManager::Instance()->StatusBattle()));
    // Completes the parenthesis opened before the round number, so the message must stay unclosed
    // until the return.
    if (TutorialOpen()) why += "; the help pages are open";
    return why + ")";
}

bool BotPlayer::TutorialOpen() {
    UITutorialPopup* tutorial = engine::FindObjectOfType<UITutorialPopup>();
    return tutorial && tutorial->IsShowing();
}

void BotPlayer::Report() {
    BattleManager* battle = BattleManager::Instance();
    // A status other than Win is reported as Lose, and the level is written one higher than
    // Level() returns.
    BotRound r{battle->Round(), battle->PrevRoundStatus() == RoundStatus::Win, battle->HP(), battle->Coin(),
               ExpCalculator::Level() + 1, battle->LengthHero()};
    _rounds.push_back(r);
    _out.Write({{"event", "bot"},
                {"round", r.round},
                {"result", r.won ? "Win" : "Lose"},
                {"hp", r.hp},
                {"coin", r.coin},
                {"level", r.level},
                {"units", r.units},
                {"t", ConsoleOutput::Seconds(engine::Time::time())}});
}

void BotPlayer::StartRound() {
    // The waits inside PlayPrepare advance the game, so the phase may already be over by now.
    if (!BattleManager::Instance()->IsPrepare()) return;
    // With nobody on the board the button is hidden and the round starts on the clock, as for
    // a player (the debug keys need the debug toggle).
    _console.Execute("click hud.forcestart");
}

UIRandomHero* BotPlayer::Shop() const {
    // The match has one shop; it is looked up again only while it is not on an active object,
    // where the search would not find it either.
    if (!_shop || !_shop->gameObject()->activeInHierarchy()) _shop = engine::FindObjectOfType<UIRandomHero>();
    return _shop.Get();
}

void BotPlayer::OpenShop() {
    if (UIRandomHero* shop = Shop(); shop && !shop->IsShown()) Do("click hud.shop");
}

void BotPlayer::CloseShop() {
    if (UIRandomHero* shop = Shop(); shop && shop->IsShown()) Do("click shop.close");
}

int BotPlayer::BuyExperience(int times) {
    // Once the popup has proved absent, this player makes no further attempts.
    if (_noExpPopup || times <= 0) return 0;
    CloseShop();
    Do("tap crystal");
    Wait(0.25f);
    int bought = 0;
    for (; bought < times && !ExpCalculator::IsMaxLevel(); ++bought)
        if (!Do("click level.buyexp")) {
            // Only a first click that fails for want of a button marks the popup as absent. Other
            // refusals, such as one after two purchases, just end this round's buying.
            if (bought == 0 && !_refused.empty() && _refused.back().find("no button") != std::string::npos) {
                _noExpPopup = true;
                engine::Log::Warn("bot: the level popup is not built; no experience bought");
            }
            break;
        }
    Do("click level.close");
    return bought;
}

bool BotPlayer::SellSlot(int slot) {
    if (!Do("tap " + Slot(slot))) return false;
    // Gives the sell popup 15 frames after the tap before its button is clicked.
    Wait(0.25f);
    return Do("click sell.sell");
}

void BotPlayer::MergeCopies(const std::function<std::optional<engine::Vector2Int>(HeroType)>& cellFor, bool waitEachSet) {
    // Level 1 goes first and the owned heroes are read again for level 2, so the results of the
    // first merges can complete a set there.
    for (int level = 1; level <= 2; ++level) {
        bool merging = false;
        std::map<HeroType, std::vector<Hero*>> groups;
        for (Hero* h : Owned())
            if (h->Level() == level) groups[h->HeroType()].push_back(h);
        for (auto& [type, copies] : groups) {
            if (copies.size() < 3) continue;
            int onBoard = 0;
            for (Hero* h : copies) onBoard += h->IsOnBoard() ? 1 : 0;
            // Bench copies are added only until three stand on the board: with one there and three
            // waiting, two are dragged and the last stays. A refused drag does not count, and
            // without a free cell the set is left as it is.
            for (Hero* h : copies) {
                if (onBoard >= 3) break;
                if (h->IsOnBoard()) continue;
                auto cell = cellFor(type);
                if (!cell) break;
                if (Do("drag " + Slot(h->SlotHeroID()) + " " + Cell(*cell))) ++onBoard;
            }
            // Waiting here lets this set merge before cells are picked for the next one; otherwise
            // a single wait after all sets serves the level.
            if (onBoard >= 3 && waitEachSet) Wait(BattleManager::kMergeDelay + 0.2f);
            merging = merging || onBoard >= 3;
        }
        if (merging && !waitEachSet) Wait(BattleManager::kMergeDelay + 0.2f);
    }
}

BoardSlotHero* BotPlayer::Bench() { return BattleManager::Instance()->slotHero.Get(); }

std::vector<Hero*> BotPlayer::Owned() {
    std::vector<Hero*> out;
    EachOwned([&](Hero* h) { out.push_back(h); });
    return out;
}

int BotPlayer::CopiesOf(HeroType type, int level) {
    int n = 0;
    EachOwned([&](Hero* h) { n += h->HeroType() == type && h->Level() == level ? 1 : 0; });
    return n;
}

std::string BotPlayer::Cell(engine::Vector2Int node) {
    // x is the row and y the column, so row 1, column 3 becomes "cell:1,3".
    return "cell:" + std::to_string(node.x) + "," + std::to_string(node.y);
}

}  // namespace ct
