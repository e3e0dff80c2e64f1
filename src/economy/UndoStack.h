#pragma once
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "heroes/HeroType.h"
#include "match/StatusBattle.h"

class Hero;
class HeroConfig;
class UISlotHero;
namespace engine {
class Button;
}

/// Takes back the last buy or sell of a preparation phase, and the one before it: coins, bench,
/// board and shop offer return to what they were. A merge since the action, a phase change or a
/// shop that has been rolled again since makes the action final.
class UndoStack : public engine::Behaviour {
public:
    static constexpr size_t kDepth = 2;

    /// The stack of the running match, if it has one.
    static UndoStack* Live() { return _live.Get(); }

    /// An offer was bought: `hero` is the new hero on the bench.
    void RecordBuy(UISlotHero* offer, const HeroConfig* config, int price, Hero* hero);
    /// Takes back the newest action. Returns the message shown, empty when it worked.
    std::string Undo();
    size_t Count() const { return _entries.size(); }
    void Clear();
    /// The button that undoes: it looks unavailable while there is nothing to take back, and
    /// still takes the press that says so.
    void SetButton(engine::Button* button);

    void EventHandler_OnSellSucess(Hero* hero);
    void EventHandler_OnStatusBattleUpdated(StatusBattle status);

    static constexpr const char* kNothing = "Nothing to undo";
    static constexpr const char* kMerged = "Heroes have merged since: that can't be undone";
    static constexpr const char* kShopChanged = "The shop has changed since: that can't be undone";
    static constexpr const char* kNoRoom = "Not enough space";
    static constexpr const char* kNoCoins = "Not enough coins";
    static constexpr const char* kHolding = "Put the hero down first";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        bool isBuy = true;
        int mergeCount = 0;
        const HeroConfig* config = nullptr;
        int coins = 0;  // paid for the buy, received for the sale
        // Buy: the offer and the hero it made. Sale: the hero sold (gone), so that taking the sale
        // back hands the hero made again to an older purchase of it.
        engine::Ref<UISlotHero> offer;
        engine::Ref<Hero> hero;
        // Sale: where the hero stood and how strong it was.
        int level = 1;
        bool onBoard = false;
        size_t boardIndex = 0;  // its place in the board list, which decides who acts first
        engine::Vector2Int node;
        int slot = 0;
    };
    std::string UndoBuy(const Entry& e);
    std::string UndoSell(const Entry& e);
    void Push(Entry e);
    void Notify(const std::string& text);
    void ShowAvailability();

    static inline engine::Ref<UndoStack> _live;
    std::deque<Entry> _entries;
    engine::Ref<engine::Button> _button;
};
