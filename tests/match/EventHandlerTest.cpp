/*
 * Exercises the static event lists of EventHandler: the built-in do-nothing handler, call order,
 * duplicate entries, changes made during a raise, and listeners that get destroyed. Handlers of
 * Listener append a "name:what" line to the shared g_log, so a test adds listeners, raises an
 * event and compares the whole log, which checks order and number of calls together. The lists
 * outlive a single test, so the expected counts depend on each test starting without leftover
 * entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "match/EventHandler.h"
#include "match/GameStatics.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

// Global and shared by all listeners, so lines from one test would show up in the next if SetUp
// did not clear it.
std::vector<std::string> g_log;

class Listener : public Behaviour {
public:
    explicit Listener(std::string n = "l") : name(std::move(n)) {}
    std::string name;
    void OnCoin(int c) { g_log.push_back(name + ":" + std::to_string(c)); }
    void OnStatus(StatusBattle s) { g_log.push_back(name + ":" + std::string(ToString(s))); }
    // Grows the list while it is being raised. It adds one more OnCoin entry on every raise, so a
    // third raise would log OnCoin twice.
    void AddsAnother(int) {
        g_log.push_back(name + ":adds");
        EventHandler::onCoinUpdated.Add(this, &Listener::OnCoin);
    }
    // Shrinks the list while it is being raised, taking out the running entry and also an OnCoin
    // entry that may not have been reached yet.
    void RemovesSelf(int) {
        g_log.push_back(name + ":removes");
        EventHandler::onCoinUpdated.Remove(this, &Listener::RemovesSelf);
        EventHandler::onCoinUpdated.Remove(this, &Listener::OnCoin);
    }
    void OnDie(Hero*) { g_log.push_back(name + ":die"); }
    // Logs first, then destroys the object that owns this component, while later entries of the
    // same listener may still be waiting in the raise.
    void DestroysSelf(int) {
        g_log.push_back(name + ":destroys");
        Object::Destroy(gameObject());
    }
};

// Each listener sits on its own new GameObject. The engine owns both, so callers keep the pointer
// only to register it and never delete it.
Listener* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Listener>(name); }

class EventHandlerTest : public ct::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g_log.clear();
    }
};

}  // namespace

TEST_F(EventHandlerTest, EveryListStartsWithItsDoNothingHandler) {
    // Count includes the built-in handler, so 1 means that no listener is registered.
    EXPECT_EQ(EventHandler::onCoinUpdated.Count(), 1u);
    EXPECT_EQ(EventHandler::onEndMatch.Count(), 1u);
    // Raising all thirty with no listener has no effect and needs no check.
    EventHandler::HunterClassApply(nullptr, 1.f);
    EventHandler::PriestClassApply(EntityType::Player, 15);
    EventHandler::WarlockApply(EntityType::Enemy, 0.35f);
    EventHandler::KingAplly(EntityType::Player, 0.5f);
    EventHandler::DemoSpeciesApply(EntityType::Enemy, 15, 3.f);
    EventHandler::NightMageQueenApply(EntityType::Player, SpeciesHero::NightMare_Queen, 0.5f);
    EventHandler::SetEmptyBoardNode({1, 2});
    EventHandler::SetHeroOnBoard(nullptr, {0, 0});
    EventHandler::CoinUpdated(3);
    EventHandler::ExpUpdated(1, 2, 0);
    EventHandler::RoundUpdated(2);
    EventHandler::StatusBattleUpdated(StatusBattle::Prepare);
    EventHandler::ShowSellPopup(false, nullptr);
    EventHandler::OnSellSucess(nullptr);
    EventHandler::OnRoundWin(1);
    EventHandler::OnRoundLose(1);
    EventHandler::OnChangeComboWin(2);
    EventHandler::OnBuyHero(HeroType::Wolf);
    EventHandler::OnExpUp(1);
    EventHandler::OnTouchSreen(TouchType::Begin, {0, 0, 0});
    EventHandler::OnBuyExp();
    EventHandler::OnChangeHeroInBoard(1);
    EventHandler::OnHeroDie(nullptr);
    EventHandler::OnShowPopupMainInfo(true);
    EventHandler::OnTakeDamageMainPlayer(1, 1);
    EventHandler::OnShowInfoHeroBattle(false, nullptr);
    EventHandler::OnChangedHP(0);
    EventHandler::OnEndMatch();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(EventHandlerTest, ListenersRunInOrderOfAdding) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    // Added as b, a, c although created as a, b, c, so an order by creation or by name would fail.
    EventHandler::onStatusBattleUpdated.Add(b, &Listener::OnStatus);
    EventHandler::onStatusBattleUpdated.Add(a, &Listener::OnStatus);
    EventHandler::onStatusBattleUpdated.Add(c, &Listener::OnStatus);
    EventHandler::StatusBattleUpdated(StatusBattle::Ready);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:Ready", "a:Ready", "c:Ready"}));
}

TEST_F(EventHandlerTest, DuplicatesRunTwiceAndRemoveTakesTheLastEqualPair) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventHandler::onCoinUpdated.Add(a, &Listener::OnCoin);
    EventHandler::onCoinUpdated.Add(b, &Listener::OnCoin);
    EventHandler::onCoinUpdated.Add(a, &Listener::OnCoin);
    // The list holds a, b, a at this point. Taking out the last equal pair leaves a, b; taking out
    // the first would leave b, a and log "b:5" before "a:5".
    EventHandler::onCoinUpdated.Remove(a, &Listener::OnCoin);
    EventHandler::CoinUpdated(5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:5", "b:5"}));
    // A pair that is not present changes nothing; the do-nothing handler is never removed.
    EventHandler::onCoinUpdated.Remove(b, &Listener::AddsAnother);
    EventHandler::onCoinUpdated.Remove(a, &Listener::OnCoin);
    EventHandler::onCoinUpdated.Remove(b, &Listener::OnCoin);
    // The second removal of the same pair finds nothing, and the count still ends at 1 rather than
    // 0.
    EventHandler::onCoinUpdated.Remove(b, &Listener::OnCoin);
    EXPECT_EQ(EventHandler::onCoinUpdated.Count(), 1u);
}

TEST_F(EventHandlerTest, ChangesDuringARaiseAffectOnlyLaterRaises) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventHandler::onCoinUpdated.Add(a, &Listener::AddsAnother);
    EventHandler::onCoinUpdated.Add(b, &Listener::RemovesSelf);
    EventHandler::onCoinUpdated.Add(b, &Listener::OnCoin);
    // Three entries run here. The first appends an OnCoin for a, and the second drops both entries
    // of b, one of which has not run yet.
    EventHandler::CoinUpdated(1);
    // b's OnCoin was removed during the raise but still ran; a's new entry did not.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:adds", "b:removes", "b:1"}));
    g_log.clear();
    // The list now holds a's AddsAnother and the OnCoin added by the first raise. This raise
    // appends another OnCoin, which again has to wait, so "a:2" appears once.
    EventHandler::CoinUpdated(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:adds", "a:2"}));
}

TEST_F(EventHandlerTest, ResetAllLeavesOnlyTheDoNothingHandlers) {
    EventHandler::onCoinUpdated.Add(Make("a"), &Listener::OnCoin);
    EventHandler::onHeroDie.Add(Make("b"), &Listener::OnDie);
    // Besides emptying the lists this destroys the game objects, so pointers obtained from Make
    // must not be used afterwards.
    GameStatics::ResetAll();
    EXPECT_EQ(EventHandler::onCoinUpdated.Count(), 1u);
    EXPECT_EQ(EventHandler::onHeroDie.Count(), 1u);
    EXPECT_EQ(engine::Object::LiveCount(), 0u);
}

TEST_F(EventHandlerTest, DestroyedListenersAreSkipped) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventHandler::onCoinUpdated.Add(a, &Listener::DestroysSelf);
    EventHandler::onCoinUpdated.Add(a, &Listener::OnCoin);
    // b stands behind both entries of a, which shows that the raise goes on after skipping a
    // destroyed listener.
    EventHandler::onCoinUpdated.Add(b, &Listener::OnCoin);
    EventHandler::CoinUpdated(7);
    // a destroyed itself in its first handler: its second entry is skipped, never called.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:destroys", "b:7"}));
}
