#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "Console.h"
#include "ConsoleOutput.h"
#include "MatchConsole.h"
#include "ShopConsole.h"
#include "economy/BoardSlotHero.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISellPopup.h"
#include "economy/UISlotHero.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "match/MatchFixture.h"

namespace ct::test {

/// A real match scene with the input layer and the event system installed, driven through the
/// console's finger and button commands; the prepare phase lasts long enough for any test.
class ShopFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::Input::Install();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        times->SetTimePrepare(10000);
        _sink = std::tmpfile();
        out = std::make_unique<ConsoleOutput>(false, _sink);
        console = std::make_unique<Console>(*out);
        match = std::make_unique<MatchConsole>(*console, *out);
        shopConsole = std::make_unique<ShopConsole>(*console, *out);
    }
    void TearDown() override {
        shopConsole.reset();
        match.reset();
        console.reset();
        out.reset();
        if (_sink) std::fclose(_sink);
        MatchFixture::TearDown();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }

    /// Builds the match and waits for the first prepare phase with its offers.
    void Start(int rounds = 3) {
        StartMatch(Waves(rounds));
        ASSERT_GE(FramesUntilPhase(StatusBattle::Prepare), 0);
        engine::World::RunFrames(15);  // the shop's strip slides in
        bench = battle->slotHero.Get();
        shop = engine::FindObjectOfType<UIRandomHero>();
        sell = engine::FindObjectOfType<UISellPopup>();
        ASSERT_TRUE(bench && shop && sell);
    }

    /// Runs one console line; the error text, or "" on success.
    std::string Run(const std::string& line) {
        auto error = console->Execute(line);
        return error ? *error : std::string();
    }

    /// Offers every card of the shop as this type (the test panel's way, without the button).
    void OfferOnly(HeroType type) {
        const HeroConfig* config = content->Heroes()->GetDataByID(type);
        for (UISlotHero* s : shop->Slots()) s->Spawn(config, 1);
    }

    /// Buys card 1 as the given type with exactly its price.
    Hero* Buy(HeroType type) {
        OfferOnly(type);
        battle->SetCoin(content->Heroes()->GetDataByID(type)->PriceBuy());
        const int before = bench->GetEmptySlot();
        EXPECT_EQ(Run("click shop.buy.1"), "");
        engine::World::RunFrames(15);  // the purchase animation
        SlotHero* slot = bench->GetSlot(before);
        return slot ? slot->Hero() : nullptr;
    }

    void CloseShop() {
        if (shop->IsShown()) {
            EXPECT_EQ(Run("click shop.close"), "");
        }
        engine::World::RunFrames(15);
    }

    static std::string Slot(int i) { return "slot:" + std::to_string(i); }
    static std::string Cell(int x, int y) { return "cell:" + std::to_string(x) + "," + std::to_string(y); }

    std::unique_ptr<ConsoleOutput> out;
    std::unique_ptr<Console> console;
    std::unique_ptr<MatchConsole> match;
    std::unique_ptr<ShopConsole> shopConsole;
    BoardSlotHero* bench = nullptr;
    UIRandomHero* shop = nullptr;
    UISellPopup* sell = nullptr;

private:
    std::FILE* _sink = nullptr;
};

}  // namespace ct::test
