// Seeded headless matches played by random taps, drags, clicks and keys through the console, with
// the match's bookkeeping checked after every action. CT_SOAK_MATCHES and CT_SOAK_ACTIONS make it
// longer (scripts/soak); the default is the short form that every test run includes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

#include "Console.h"
#include "GameApp.h"
#include "economy/BoardSlotHero.h"
#include "economy/SlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "match/GameStatics.h"
#include "support/TempDir.h"
#include "ui/UITopHud.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

int Weight(const Hero* h) { return h->Level() == 1 ? 1 : h->Level() == 2 ? 3 : 9; }

/// Heroes bought and sold, from the event bus; a level-n hero stands for 3^(n-1) bought copies.
struct Ledger {
    int bought = 0;
    int sold = 0;
    void OnBuy(HeroType) { ++bought; }
    void OnSell(Hero* h) { sold += h ? Weight(h) : 0; }
};

int OwnedWeight() {
    BattleManager* battle = BattleManager::Instance();
    int n = 0;
    for (auto& h : battle->HeroOnBoard())
        if (h) n += Weight(h.Get());
    if (BoardSlotHero* bench = battle->slotHero.Get())
        for (SlotHero* s : bench->Slots())
            if (Hero* h = s->Hero(); h && !h->IsOnBoard()) n += Weight(h);
    return n;
}

// Every button a finger can reach in a match, but those that leave or restart it (the exit
// question is not opened at all, so a random tap cannot answer it).
const char* kButtons[] = {"shop.buy.1", "shop.buy.2", "shop.buy.3", "shop.buy.4", "shop.buy.5", "shop.reroll",
                          "shop.lock",  "shop.ad",    "shop.close", "hud.shop",   "hud.forcestart", "hud.traits",
                          "hud.help",   "hud.settings", "hud.heroes", "heroes.close", "level.buyexp", "level.close",
                          "sell.sell",  "sell.close", "traits.close", "exit.no", "tutorial.next", "tutorial.ok",
                          "tutorial.close", "ad.skip", "settings.close"};
// Closes whatever a random finger left open and moves the rounds on.
const char* kFinish[] = {"click heroes.close", "click traits.close", "click exit.no", "click settings.close",
                         "click tutorial.close", "click level.close", "click sell.close", "click ad.skip",
                         "click hud.forcestart", "wait 4"};
// W, B, P, X, 1, 2 and R jump the phase machine or decide rounds by design (a developer's
// shortcuts), so no finger sends them here; Space only adds experience.
const char* kKeys[] = {"Space"};

std::string Target(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (pick(5)) {
        case 0: return "slot:" + std::to_string(1 + pick(5));
        case 1: return "crystal";
        case 2: return "screen:" + std::to_string(pick(1280)) + "," + std::to_string(pick(720));
        default: return "cell:" + std::to_string(pick(8)) + "," + std::to_string(pick(8));
    }
}

std::string RandomAction(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (pick(10)) {
        case 0: case 1: return "tap " + Target(rng);
        case 2: case 3: return "drag " + Target(rng) + " " + Target(rng);
        case 4: case 5: case 6: return std::string("click ") + kButtons[pick(static_cast<int>(std::size(kButtons)))];
        case 7: return std::string("key ") + kKeys[pick(static_cast<int>(std::size(kKeys)))];
        default: return "wait " + std::to_string(pick(40) / 10.0);
    }
}

std::string ReadAll(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    return text;
}

size_t CountEvents(const std::string& text, const std::string& kind) {
    size_t n = 0;
    const std::string needle = "{\"event\":\"" + kind + "\"";
    for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(RandomInputSoakTest, RandomFingersNeverLoseHeroesCoinsOrTheEnd) {
    const int matches = EnvInt("CT_SOAK_MATCHES", 2);
    const int actions = EnvInt("CT_SOAK_ACTIONS", 120);
    const int firstSeed = EnvInt("CT_SOAK_SEED", 1);
    const char* maps[] = {"Zelphy", "Crystal", "RangeOfFire"};
    int played = 0, acted = 0;
    for (int m = 0; m < matches; ++m) {
        const int seed = firstSeed + m;
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(static_cast<uint32_t>(seed));
        ct::test::TempDir data;
        ct::RunOptions options;
        options.headless = true;
        options.seed = static_cast<uint32_t>(seed);
        options.map = maps[rng() % 3];
        options.level = 1 + static_cast<int>(rng() % 5);
        options.skipTutorial = rng() % 4 != 0;  // now and then the help pages come first
        options.dataDir = data.path().string();
        std::FILE* events = std::tmpfile();
        ASSERT_NE(events, nullptr);
        {
            ct::GameApp app(options, events);
            ASSERT_EQ(app.Start(), 0);
            Ledger ledger;
            EventHandler::onBuyHero.Add(&ledger, &Ledger::OnBuy);
            EventHandler::onSellSucess.Add(&ledger, &Ledger::OnSell);
            BattleManager* battle = BattleManager::Instance();
            UITopHud* hud = engine::FindObjectOfType<UITopHud>();
            ASSERT_NE(hud, nullptr);
            auto ended = [&] { return battle->IsMatchOver(); };
            std::vector<std::string> history;
            // Random fingers first; then the round button and time, so every match reaches its end,
            // and a few more random actions after it, which must change nothing.
            int afterEnd = 0;
            bool restarted = false;
            for (int i = 0; afterEnd < 20 && i < actions + 4000; ++i) {
                std::string line = i < actions || ended() ? RandomAction(rng) : kFinish[i % std::size(kFinish)];
                history.push_back(line);
                const bool wasOver = ended();
                app.Commands().Execute(line);
                ++acted;
                // A finger on the result popup's buttons after the end starts the next match or goes
                // back to the levels: done.
                const bool left = engine::SceneManager::GetActiveScene()->name() != "MainGame";
                if (wasOver && (left || !ended())) {
                    restarted = true;
                    break;
                }
                if (ended()) ++afterEnd;
                const std::string where = "after '" + line + "' (action " + std::to_string(i) + ", phase " +
                                          std::string(ToString(battle->StatusBattle())) + ", round " +
                                          std::to_string(battle->Round()) + ", board " +
                                          std::to_string(battle->LengthHero()) + ")";
                ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainGame") << where;
                ASSERT_EQ(OwnedWeight() + ledger.sold, ledger.bought) << where;
                ASSERT_GE(battle->Coin(), 0) << where;
                if (battle->IsBattle()) {
                    ASSERT_LE(battle->LengthHero(), battle->HeroInBoardMax()) << where;
                }
            }
            ASSERT_TRUE(ended() || restarted) << "the match did not end: phase " << ToString(battle->StatusBattle()) << ", round "
                                 << battle->Round() << ", hp " << battle->HP() << ", time scale "
                                 << engine::Time::timeScale();
            EventHandler::onBuyHero.Remove(&ledger, &Ledger::OnBuy);
            EventHandler::onSellSucess.Remove(&ledger, &Ledger::OnSell);
        }
        EXPECT_EQ(CountEvents(ReadAll(events), "end"), 1u);
        std::fclose(events);
        ++played;
    }
    std::printf("soak: %d matches, %d actions, nothing lost\n", played, acted);
}
