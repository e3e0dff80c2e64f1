/*
 * Tells a script what the match screen shows and when the match is over. DumpHud reads the live
 * screens whenever a dump is asked for, while WatchFrame runs from a hook in the Render stage and
 * looks for the defeat popup or a passed mission. The _ended flag ties the events together:
 * WriteEnd sets it, so one match gives one end event, and a newly loaded scene clears it.
 */
#include "HudConsole.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frontend/UIAllHeroInfoPopup.h"
#include "match/BattleManager.h"
#include "scenes/AdvertScreen.h"
#include "scenes/MainGameScene.h"
#include "ui/InfoHeroBattleUI.h"
#include "ui/UIAdvertPanel.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIExitPopup.h"
#include "ui/UIInterface.h"
#include "ui/UILevelCompletedPopup.h"
#include "ui/UIMainInfo.h"
#include "ui/UIResultPopup.h"
#include "ui/UITextNotification.h"
#include "ui/UITopHud.h"
#include "ui/UITutorialPopup.h"

namespace ct {

namespace {

using Json = nlohmann::ordered_json;

// A static inside the function is built on first use, so a probe can be set before any HudConsole
// exists, and it stays after one is gone.
std::map<std::string, std::function<bool()>>& Probes() {
    static std::map<std::string, std::function<bool()>> probes;
    return probes;
}

bool InMatch() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == MainGameScene::kName;
}

// Takes a pointer to the screen's own query, as the screens name it differently (IsShowing,
// IsShow). A screen that is not there counts as not showing.
template <class T> bool Shows(bool (T::*showing)() const) {
    T* screen = UIInterface::Get<T>();
    return screen && (screen->*showing)();
}

/// false, or the advert on screen: its whole seconds left to a tenth and whether Skip is offered.
Json AdvertState() {
    UIAdvertPanel* ad = AdvertScreen::Showing();
    if (!ad) return false;
    // Scaling by ten around the rounding keeps one decimal: 4.27 becomes 42.7, then 43, then 4.3.
    return Json{{"seconds", std::round(static_cast<double>(ad->SecondsLeft()) * 10.0) / 10.0}, {"skippable", ad->Skippable()}};
}

Json Probe(const char* name) {
    auto it = Probes().find(name);
    if (it == Probes().end() || !it->second) return nullptr;  // that popup is not part of this build
    return it->second();
}

void DumpHud(Json& d) {
    if (!InMatch()) {
        d["popups"] = nullptr;
        d["notification"] = nullptr;
        return;
    }
    Json popups = Json::object();
    popups["sell"] = Probe("sell");
    popups["levelInfo"] = Shows(&UIMainInfo::IsShowing);
    // Both hero screens: a tapped hero's card and the list of every hero.
    popups["heroInfo"] = Shows(&InfoHeroBattleUI::IsShow) || Shows(&UIAllHeroInfoPopup::IsShowing);
    popups["traits"] = Shows(&UIActiveClassSpeciesInfo::IsShowing);
    popups["exit"] = Shows(&UIExitPopup::IsShowing);
    popups["tutorial"] = Shows(&UITutorialPopup::IsShowing);
    popups["result"] = Shows(&UIResultPopup::IsShowing);
    // This popup is judged by its presence in the scene, not by a query of its own.
    popups["completed"] = engine::FindObjectOfType<UILevelCompletedPopup>() != nullptr;
    popups["ad"] = AdvertState();
    d["popups"] = popups;
    // Only a live message: the battle manager's lookup would make one.
    std::string text;
    // With several messages showing, the last one found decides the text. An empty text is
    // reported as null.
    for (UITextNotification* n : engine::FindObjectsOfType<UITextNotification>())
        if (n->IsShowing()) text = n->ShownText();
    d["notification"] = text.empty() ? Json(nullptr) : Json(text);
}

}  // namespace

void HudConsole::SetPopupProbe(const std::string& name, std::function<bool()> probe) { Probes()[name] = std::move(probe); }

HudConsole::HudConsole(Console& console, ConsoleOutput& out) : _out(out) {
    console.AddDumpFields(&DumpHud);
    // The hook captures this, so the destructor has to remove it; a later frame would otherwise
    // call into a destroyed object.
    _frameHook = engine::World::AddHook(engine::World::Stage::Render, [this] { WatchFrame(); });
}

HudConsole::~HudConsole() { engine::World::RemoveHook(_frameHook); }

void HudConsole::WriteEnd(const char* result) {
    if (_ended) return;
    // The flag is set before the write, and WatchFrame tests it first on later frames.
    _ended = true;
    BattleManager* battle = BattleManager::Instance();
    _out.Write({{"event", "end"}, {"result", result}, {"round", battle->Round()}, {"hp", battle->HP()},
                {"t", ConsoleOutput::Seconds(engine::Time::time())}});
}

void HudConsole::WatchFrame() {
    if (_ended || !InMatch()) return;
    // Defeat is tested first, so a frame in which both conditions hold reports Lost.
    if (Shows(&UIResultPopup::IsShowing)) {
        WriteEnd("Lost");
        return;
    }
    UITopHud* hud = UIInterface::Get<UITopHud>();
    if (hud && hud->MissionPassed()) WriteEnd("Passed");
}

}  // namespace ct
