/*
 * Gives the console its touch, button and bot commands and adds the bench and shop to dump. A
 * touch command first passes its target text through Resolve, which yields either a screen point
 * or an error message; the point then goes into the input feed, and the command runs frames so the
 * game has reacted before the next command is read. Board targets are projected through the touch
 * manager's camera and need a running match. Handlers return an empty optional on success and a
 * message otherwise.
 */
#include "ShopConsole.h"

#include "ConsoleLine.h"

#include "BotPlayer.h"
#include "HudConsole.h"

#include <cmath>

#include "board/BoardManager.h"
#include "board/TouchManager.h"
#include "economy/BoardSlotHero.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISellPopup.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/MainCrystal.h"
#include "match/BattleManager.h"
#include "scenes/MainGameScene.h"

namespace ct {

namespace {

using Json = nlohmann::ordered_json;

// Gate for the match's objects: DumpShop and the board targets of Resolve ask here before they
// reach for BattleManager or BoardManager.
bool InMatch() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == MainGameScene::kName;
}

/// "A,B" as two numbers.
template <class T>
bool Pair(const std::string& text, T& a, T& b) {
    // The split is at the first comma, so "3,4" gives "3" and "4", while "1,2,3" leaves "2,3" for
    // the number parser to judge.
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    std::string first = text.substr(0, comma), second = text.substr(comma + 1);
    if constexpr (std::is_same_v<T, int>) {
        auto x = ConsoleLine::ParseInt(first), y = ConsoleLine::ParseInt(second);
        // Both halves must parse before either output is written, so a failed call leaves a and b
        // as they were.
        if (!x || !y) return false;
        a = *x;
        b = *y;
    } else {
        auto x = ConsoleLine::ParseFloat(first), y = ConsoleLine::ParseFloat(second);
        if (!x || !y) return false;
        a = *x;
        b = *y;
    }
    return true;
}

// Projects a world point to the screen; name serves only for the error texts.
ShopConsole::Target World(const engine::Vector3& world, const std::string& name) {
    engine::Camera* camera = TouchManager::Instance()->GetCamera();
    if (!camera) return {{}, name + ": there is no camera to see it"};
    engine::Vector3 s = camera->WorldToScreenPoint(world);
    // The depth test is needed besides the bounds: a point behind the camera can still project to
    // an x and y inside the screen. Points exactly on an edge are accepted.
    if (s.z <= 0.f || s.x < 0.f || s.y < 0.f || s.x > static_cast<float>(engine::Screen::width()) ||
        s.y > static_cast<float>(engine::Screen::height()))
        return {{}, name + " is off screen"};
    return {{s.x, s.y}, {}};
}

// Outside a match neither field is written. Inside one both keys are present, with null for a
// bench or shop panel that was not found.
void DumpShop(Json& d) {
    if (!InMatch()) return;
    BattleManager* battle = BattleManager::Instance();
    Json bench = nullptr;
    if (BoardSlotHero* b = battle->slotHero.Get()) {
        bench = Json::array();
        for (SlotHero* slot : b->Slots()) {
            Hero* h = slot->Hero();
            // A slot is reported as filled only if its type says so and a hero is there. The
            // others push null, so that array positions keep following the slot order.
            if (slot->Type() == SlotHeroType::HasPlayer && h)
                bench.push_back({{"slot", slot->SlotID()}, {"type", std::string(ToString(h->HeroType()))}, {"level", h->Level()}});
            else
                bench.push_back(nullptr);
        }
    }
    d["bench"] = bench;
    Json shop = nullptr;
    if (UIRandomHero* panel = engine::FindObjectOfType<UIRandomHero>()) {
        Json offers = Json::array();
        int i = 0;
        for (UISlotHero* offer : panel->Slots()) {
            // Counts before the skip below, so an offer keeps its place in the panel: if the
            // second of three has no hero data, slots 1 and 3 are listed.
            ++i;
            const HeroConfig* config = offer->HeroData();
            if (!config) continue;
            offers.push_back({{"slot", i},
                              {"type", std::string(ToString(config->HeroID()))},
                              {"price", config->PriceBuy()},
                              {"bought", offer->IsSlotEmpty()}});
        }
        shop = Json{{"shown", panel->IsShown()}, {"locked", panel->IsLock()}, {"offers", offers}};
    }
    d["shop"] = shop;
}

}  // namespace

ShopConsole::Target ShopConsole::Resolve(const std::string& target) {
    auto colon = target.find(':');
    // Without a colon, find returns npos and substr takes the whole text, so a bare "crystal"
    // becomes its own kind.
    std::string kind = target.substr(0, colon);
    std::string value = colon == std::string::npos ? std::string() : target.substr(colon + 1);
    // Handled before the match check, which lets screen targets work in other scenes too.
    if (kind == "screen") {
        float x = 0.f, y = 0.f;
        if (!Pair(value, x, y)) return {{}, "screen: takes PX,PY of the 1280 x 720 frame"};
        if (x < 0.f || y < 0.f || x > engine::Screen::kReferenceWidth || y > engine::Screen::kReferenceHeight)
            return {{}, target + " is outside the 1280 x 720 frame"};
        // Console pixels count down from the top-left corner; the engine's screen counts up from the bottom.
        return {engine::Screen::FromReference({x, engine::Screen::kReferenceHeight - y}), {}};
    }
    if (!InMatch()) return {{}, target + ": board targets need a running match"};
    if (kind == "cell") {
        int x = 0, y = 0;
        BoardManager* board = BoardManager::instance();
        if (!Pair(value, x, y)) return {{}, "cell: takes X,Y (row, column)"};
        if (!board || !board->IsInside({x, y})) return {{}, target + " is not on the board"};
        return World(board->CellPos({x, y}), target);
    }
    if (kind == "slot") {
        auto i = ConsoleLine::ParseInt(value);
        BoardSlotHero* bench = BattleManager::Instance()->slotHero.Get();
        // A number that does not parse and a bench that is not there both end as a null slot, so
        // one message covers them.
        SlotHero* slot = bench && i ? bench->GetSlot(*i) : nullptr;
        if (!slot) return {{}, target + " is not a bench slot"};
        return World(slot->transform()->position(), target);
    }
    // The bare word is required: "crystal:1" falls through to the unknown target message.
    if (kind == "crystal" && colon == std::string::npos) {
        MainCrystal* crystal = engine::FindObjectOfType<MainCrystal>();
        if (!crystal) return {{}, "there is no crystal"};
        return World(crystal->transform()->position(), target);
    }
    if (kind == "world") {
        float x = 0.f, z = 0.f;
        if (!Pair(value, x, z)) return {{}, "world: takes X,Z of the ground plane"};
        // The two typed numbers are X and Z; the height is fixed at 0.
        return World({x, 0.f, z}, target);
    }
    return {{}, "unknown target '" + target + "' (cell:X,Y, slot:I, crystal, world:X,Z, screen:PX,PY)"};
}

ShopConsole::ShopConsole(Console& console, ConsoleOutput& out) {
    using Args = Console::Args;
    // Builds the handler for one touch command. The inner lambda copies name, feed and frames
    // because it is used after this call has returned.
    auto touch = [](const char* name, void (*feed)(const engine::Vector2&), int frames) {
        return [name, feed, frames](const Args& a) -> std::optional<std::string> {
            if (a.size() != 1) return std::string("usage: ") + name + " TARGET";
            Target t = Resolve(a[0]);
            if (!t.error.empty()) return t.error;
            feed(t.screen);
            engine::World::RunFrames(frames);
            return std::nullopt;
        };
    };
    console.Register("press", touch("press", &engine::ScriptInput::Press, 1));
    console.Register("move", touch("move", &engine::ScriptInput::Move, 1));
    console.Register("release", touch("release", &engine::ScriptInput::Release, 1));
    console.Register("tap", touch("tap", &engine::ScriptInput::Tap, 2));
    console.Register("drag", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 2) return "usage: drag A B";
        // Both ends are resolved before any input is fed, so a bad second target cannot leave a
        // drag half done.
        Target from = Resolve(a[0]);
        if (!from.error.empty()) return from.error;
        Target to = Resolve(a[1]);
        if (!to.error.empty()) return to.error;
        constexpr int kMoves = 10;
        engine::ScriptInput::Drag(from.screen, to.screen, kMoves);
        // The frame count follows kMoves: 10 moves run 12 frames.
        engine::World::RunFrames(kMoves + 2);
        return std::nullopt;
    });
    console.Register("click", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return "usage: click NAME";
        // The press lands in the next frame and the release, which clicks, in the one after.
        engine::EventSystem::PressResult clicked = engine::EventSystem::ClickButton(a[0]);
        if (!clicked) return clicked.message;
        return std::nullopt;
    });
    // console and out are captured by reference and handed on to the bot, so both must still exist
    // whenever this command runs.
    console.Register("bot", [&console, &out](const Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return "usage: bot NAME (" + BotPlayer::Names() + ")";
        std::unique_ptr<BotPlayer> bot = BotPlayer::Create(a[0], console, out);
        if (!bot) return "bot: unknown player '" + a[0] + "' (" + BotPlayer::Names() + ")";
        return bot->Play();
    });
    console.AddDumpFields(&DumpShop);
    // The popups and notification fields are written with the heads-up display's; the sell popup is ours.
    HudConsole::SetPopupProbe("sell", [] {
        UISellPopup* sell = engine::FindObjectOfType<UISellPopup>();
        return sell && sell->IsShown();
    });
}

}  // namespace ct
