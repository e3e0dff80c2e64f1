/*
 * Turns key presses into match actions through one table. Each frame Update matches the keys that
 * went down against the rows of Bindings and hands matches to Run, which picks a handler by the
 * row's action. Handlers that stand for a button first ask the EventSystem whether it can be
 * pressed now, so keyboard and pointer obey the same conditions. KeyFor reads the same table,
 * which keeps displayed captions in step with the keys.
 */
#include "ui/HotkeyMap.h"

#include "board/HeroPicker.h"
#include "debug/DebugKeys.h"
#include "economy/ExpCalculator.h"
#include "economy/ExpConfig.h"
#include "economy/ShopNotice.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"
#include "match/BattleSpeed.h"
#include "match/EventHandler.h"
#include "ui/UIInterface.h"
#include "ui/UIMainInfo.h"

const std::vector<HotkeyMap::Binding>& HotkeyMap::Bindings() {
    // Rows run in this order when several keys go down in one frame. The three speed rows share a
    // button and a caption, so KeyFor can stop at the first match.
    static const std::vector<Binding> bindings = {
        {"D", false, Action::Button, "shop.reroll", "D"},
        {"F", false, Action::BuyExperience, "level.buyexp", "F"},
        {"E", false, Action::SellUnderPointer, "sell.sell", "E"},
        {"L", false, Action::Button, "shop.lock", "L"},
        {"Space", false, Action::Button, "hud.forcestart", "Space"},
        {"Tab", false, Action::Button, "hud.traits", "Tab"},
        {"H", false, Action::Button, "hud.heroes", "H"},
        {"Escape", false, Action::CloseTopOrExit, "hud.back", "Esc"},
        {"Z", true, Action::Button, "hud.undo", "Ctrl+Z"},
        {"1", false, Action::Speed, "hud.speed", "1/2/4"},
        {"2", false, Action::Speed, "hud.speed", "1/2/4"},
        {"4", false, Action::Speed, "hud.speed", "1/2/4"},
    };
    return bindings;
}

const std::vector<const char*>& HotkeyMap::CloseButtons() {
    // Order matters: CloseTopOrExit stops at the first button that can be pressed, so one Escape
    // closes at most one popup, and "exit.no" is tried before the rest.
    static const std::vector<const char*> buttons = {"exit.no",      "settings.close", "tutorial.close", "heroes.close",
                                                     "traits.close", "meters.close",   "sell.close",     "level.close",
                                                     "shop.close"};
    return buttons;
}

std::string HotkeyMap::KeyFor(const std::string& buttonName) {
    for (const Binding& b : Bindings())
        if (buttonName == b.button) return b.caption;
    return {};
}

bool HotkeyMap::PressButton(const char* name) {
    engine::Button* button = nullptr;
    // CanPress both decides and fills in the button, so the pointer is used only after it
    // succeeds.
    if (!engine::EventSystem::CanPress(name, &button)) return false;
    button->onClick.Invoke();
    return true;
}

bool HotkeyMap::SellUnderPointer() {
    BattleManager* battle = BattleManager::Instance();
    // Selling is a preparation-phase act, and never of a hero held by the finger.
    if (!battle->IsPrepare() || battle->HeroSelected()) return false;
    engine::Vector3 p = engine::Input::mousePosition();
    Hero* hero = HeroPicker::PlayerHeroAt({p.x, p.y});
    if (!hero) return false;
    EventHandler::ShowSellPopup(false, nullptr);
    EventHandler::OnSellSucess(hero);
    return true;
}

bool HotkeyMap::BuyExperience() {
    // The popup's own button when it shows; otherwise the same purchase with its conditions.
    if (PressButton("level.buyexp")) return true;
    // Reached when the popup's button cannot be pressed, so the config, level cap and price are
    // checked here. Having exactly the price is enough; one coin less shows the notice and returns
    // false.
    const auto& config = ExpCalculator::Config();
    if (!config || ExpCalculator::IsMaxLevel()) return false;
    BattleManager* battle = BattleManager::Instance();
    if (battle->Coin() < config->numberCoinToBuy) {
        ShopNotice::Show("Not enough coins", gameObject()->rectTransform(), {0.f, 120.f, 0.f});
        return false;
    }
    if (UIMainInfo* info = UIInterface::Get<UIMainInfo>()) {
        info->OnBuyExpClicked();
        return true;
    }
    return false;
}

bool HotkeyMap::CloseTopOrExit() {
    for (const char* name : CloseButtons())
        if (PressButton(name)) return true;
    // Tried only after every close button has refused, so leaving is never offered while one of
    // those popups can still be closed.
    return PressButton("hud.back");
}

bool HotkeyMap::SetSpeed(const Binding& binding) {
    // Only where the speed button itself could be pressed: a popup over it takes the key too.
    if (!engine::EventSystem::CanPress(binding.button, nullptr)) return false;
    // Turns the digit character into its value, '4' into 4, so a Speed row's key must begin with a
    // digit.
    return BattleSpeed::Set(binding.key[0] - '0');
}

bool HotkeyMap::Run(const Binding& binding) {
    switch (binding.action) {
        case Action::Button:
            return PressButton(binding.button);
        case Action::SellUnderPointer:
            return SellUnderPointer();
        case Action::BuyExperience:
            return BuyExperience();
        case Action::CloseTopOrExit:
            return CloseTopOrExit();
        case Action::Speed:
            return SetSpeed(binding);
    }
    return false;
}

void HotkeyMap::Update() {
    using engine::Input;
    if (!Input::anyKeyDown()) return;
    bool ctrl = Input::GetKey("Left Ctrl") || Input::GetKey("Right Ctrl");
    bool debug = DebugKeys::Active();
    for (const Binding& b : Bindings()) {
        // The Ctrl state must match exactly: Ctrl+D does not reroll, and Z alone does not undo.
        if (!Input::GetKeyDown(b.key) || b.ctrl != ctrl) continue;
        if (debug && !b.ctrl && DebugKeys::IsDebugKey(b.key)) continue;
        Run(b);
    }
}
