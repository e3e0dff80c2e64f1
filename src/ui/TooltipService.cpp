/*
 * Shows a note about whatever the pointer rests on. Update measures how long the pointer has
 * stayed put, Describe turns the position into text, and ShowAt sizes and places the panel.
 * Moving, pressing or lifting the pointer closes the note and restarts the wait. Interface
 * elements are asked before the board, so a hero behind a panel isn't described.
 */
#include "ui/TooltipService.h"

#include <algorithm>
#include <cmath>

#include "board/HeroPicker.h"
#include "economy/CoinCalculator.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "heroes/Configs.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "ui/ClassHeroUI.h"
#include "ui/HotkeyMap.h"
#include "ui/SpeciesHeroUI.h"
#include "ui/TooltipSource.h"

namespace {

std::string HeroCard(const HeroConfig& c) {
    return c.HeroName() + "  (rank " + std::to_string(c.Rank()) + ", " + std::to_string(c.PriceBuy()) + " coins)\n" +
           DisplayName(c.Species()) + ": " + Configs::GetSpecisesInfo(c.Species()) + "\n" +
           DisplayName(c.Class()) + ": " + Configs::GetClassInfo(c.Class());
}

std::string HeroText(Hero& hero) {
    const HeroConfig* c = hero.Config();
    if (!c) return {};
    // Level, hit points, damage and armour all come from this one readout, and the sale price uses
    // the same level. Armour is rounded to the nearest whole number, so 7.6 shows as 8.
    UnitReadout r = hero.Readout();
    return HeroCard(*c) + "\nLevel " + std::to_string(r.level) + ": " + std::to_string(r.hpTotal) + " HP, " +
           std::to_string(r.damage) + " damage, " + std::to_string(static_cast<int>(std::lround(r.armor))) +
           " armor. Sells for " + std::to_string(CoinCalculator::SellCalculator(r.level, c->PriceBuy())) + ".";
}

/// What the match's buttons do; the key comes from the hotkey table.
std::string ButtonText(const std::string& name) {
    struct Entry {
        const char* button;
        const char* text;
    };
    static const Entry kTexts[] = {
        {"hud.shop", "Open the shop to buy heroes."},
        {"hud.forcestart", "Start the fight now."},
        {"hud.traits", "Every species and class on your board and what it grants."},
        {"hud.heroes", "Every hero with its stats per level (pauses the match)."},
        {"hud.help", "How to play."},
        {"hud.settings", "Music, volume and display options."},
        {"hud.back", "Leave the match."},
        {"hud.debug", "Developer tools and debug keys."},
        {"hud.meters", "What every hero did in the last battle, and the battle log."},
        {"hud.undo", "Take back the last buy or sale of this preparation."},
        {"shop.reroll", "New offers for 2 coins."},
        {"shop.lock", "Keep these offers for the next round."},
        {"shop.close", "Close the shop."},
        {"level.buyexp", "Buy experience: a higher level fields more heroes and finds rarer ones."},
        {"sell.sell", "Sell this hero."},
    };
    for (const Entry& e : kTexts)
        if (name == e.button) {
            // Asked for on each call, so the note follows the hotkey table. A key "D" adds "  [D]"
            // to the end; a button without a key shows the plain text.
            std::string key = HotkeyMap::KeyFor(name);
            return key.empty() ? e.text : std::string(e.text) + "  [" + key + "]";
        }
    // An empty result tells Describe to keep looking further up the parents.
    return {};
}

}  // namespace

std::string TooltipService::Describe(const engine::Vector2& screen) {
    std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(screen);
    if (!hits.empty()) {
        // Only the topmost hit counts. The walk goes up from it because the hit may be a label or
        // picture inside the card or button that has the description; the nearest ancestor with
        // one wins.
        for (engine::Transform* t = hits[0].gameObject->transform(); t; t = t->parent()) {
            engine::GameObject* go = t->gameObject();
            if (auto* source = go->GetComponent<TooltipSource>()) return source->Text();
            if (auto* card = go->GetComponent<UISlotHero>(); card && card->HeroData()) return HeroCard(*card->HeroData());
            if (auto* species = go->GetComponent<SpeciesHeroUI>())
                return DisplayName(species->Type()) + ": " + Configs::GetSpecisesInfo(species->Type());
            if (auto* heroClass = go->GetComponent<ClassHeroUI>())
                return DisplayName(heroClass->Type()) + ": " + Configs::GetClassInfo(heroClass->Type());
            if (auto* button = go->GetComponent<engine::Button>()) {
                std::string text = ButtonText(button->consoleName());
                if (!text.empty()) return text;
            }
        }
        return {};  // the interface is in front of the board there
    }
    Hero* hero = HeroPicker::PlayerHeroAt(screen);
    return hero ? HeroText(*hero) : std::string();
}

void TooltipService::SetLayout(Layout layout) {
    _ui = std::move(layout);
    // Puts the new panel and the stored state in step: nothing is showing.
    Hide();
}

// Leaves the rest timer alone. When Update closes a note it opened because a panel now covers the
// spot, the note stays away until the pointer moves or presses.
void TooltipService::Hide() {
    _showing = false;
    _shown.clear();
    if (_ui.panel) _ui.panel->gameObject()->SetActive(false);
}

void TooltipService::ShowAt(const engine::Vector2& screen, const std::string& text) {
    engine::Image* panel = _ui.panel.Get();
    engine::Canvas* canvas = _ui.canvas.Get();
    if (!panel || !canvas || text.empty()) return;
    _showing = true;
    _shown = text;
    if (_ui.text) _ui.text->SetText(text);
    panel->gameObject()->SetActive(true);
    // Size by the text: wrapped lines of about 44 visible characters (colour tags take none).
    int lines = 0;
    size_t len = 0;
    bool inTag = false;
    // Runs one step past the end and treats that as a line break, so the last line is counted too.
    for (size_t i = 0; i <= text.size(); ++i) {
        char ch = i < text.size() ? text[i] : '\n';
        if (ch == '\n') {
            // Rounds up to whole wrapped lines: 44 characters take (44 + 43) / 44 = 1 line, 45
            // take 2. An empty line still takes one.
            lines += std::max<int>(1, static_cast<int>((len + 43) / 44));
            len = 0;
        } else if (ch == '<') {
            inTag = true;
        } else if (ch == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            ++len;
        }
    }
    const float height = static_cast<float>(lines) * kLineHeight + 20.f;
    // The canvas as it is laid over the screen now (the window may just have changed).
    canvas->UpdateLayout();
    const float scale = canvas->scaleFactor();
    const engine::Vector2 size = canvas->gameObject()->rectTransform()->size();
    const float w = size.x;
    const float h = size.y;
    // Beside the finger, on the side with room, never past an edge.
    float x = screen.x / scale + 18.f;
    // Screen y grows downwards while the panel's y grows upwards from the canvas bottom, hence the
    // subtraction from h. Dividing by the scale turns screen pixels into canvas units.
    float top = h - screen.y / scale - 18.f;
    if (x + kWidth > w) x = screen.x / scale - 18.f - kWidth;
    // No room below, so the panel's lower edge goes 18 above the pointer. With h = 1080, the
    // pointer at 1000 and a height of 100, top is first 62, which would end at -38; it becomes 80
    // + 18 + 100 = 198.
    if (top - height < 0.f) top = h - screen.y / scale + 18.f + height;
    x = std::clamp(x, 0.f, std::max(0.f, w - kWidth));
    // The inner min keeps the lower bound from exceeding the upper one, which std::clamp requires.
    // A panel taller than the canvas is aligned with the canvas top.
    top = std::clamp(top, std::min(height, h), h);
    engine::RectTransform* rect = panel->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.f, 0.f};
    // The pivot is the panel's top left corner, the point that x and top were computed for.
    rect->pivot = {0.f, 1.f};
    rect->sizeDelta = {kWidth, height};
    rect->anchoredPosition = {x, top};
}

engine::Rect TooltipService::PanelScreenRect() const {
    return _ui.panel ? _ui.panel->ScreenRect() : engine::Rect{};
}

void TooltipService::Update() {
    // A lifted finger rests nowhere: a tap must not bring up a note where it landed.
    if (!engine::Input::pointerHovers()) {
        _rest = 0.f;
        if (_showing) Hide();
        return;
    }
    engine::Vector3 p = engine::Input::mousePosition();
    engine::Vector2 at{p.x, p.y};
    engine::Vector2 ref = engine::Screen::ToReference(at);
    engine::Vector2 restRef = engine::Screen::ToReference(_restAt);
    // Compared with where the rest began, not with the last frame, so a slow drift adds up and
    // counts as movement.
    bool moved = std::abs(ref.x - restRef.x) > kMoveSlop || std::abs(ref.y - restRef.y) > kMoveSlop;
    if (moved || engine::Input::GetMouseButtonDown(0)) {
        _restAt = at;
        _rest = 0.f;
        if (_showing) Hide();
        return;
    }
    if (_showing) {
        // A panel that opens over the thing takes it out of reach: the panel on top wins.
        if (Describe(at).empty()) Hide();
        return;
    }
    // Unscaled time keeps the wait the same whatever the match's time scale is.
    _rest += engine::Time::unscaledDeltaTime();
    if (_rest < kDelay) return;
    // Set before the text is looked up, so a spot with nothing to say is also asked only once. The
    // value is so far below the delay that only a move, a press or a lifted pointer, which reset
    // it to 0, can start a new wait.
    _rest = -1e9f;  // once per rest
    ShowAt(at, Describe(at));
}
