/*
 * Adds the front end's state to the console's dump and gives scripts a command that saves a
 * picture. Register hands DumpMenu to the console; a dump then reads the live objects of the
 * active scene afresh, with nothing kept between calls. DumpMenu chooses by scene name between the
 * main menu's readout, the hero library's and a plain null.
 */
#include "FrontConsole.h"

#include <string>

#include "engine/app/Display.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frontend/CellLevelSelection.h"
#include "frontend/GamePrefs.h"
#include "frontend/LibraryHero.h"
#include "frontend/MapSelectionScrollView.h"
#include "ui/UITextNotification.h"
#include "frontend/UIMenu.h"
#include "frontend/UISelectLevel.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroType.h"

namespace ct {

namespace {

using Json = nlohmann::ordered_json;

// An open level screen with chapter data wins: its map and cells are reported and the function
// returns early. Otherwise levels stays null and the map comes from the item selected in the
// scroll view.
Json MenuJson() {
    Json menu{{"coins", GamePrefs::Coin()}, {"cash", GamePrefs::Cash()}, {"map", nullptr}, {"levels", nullptr}};
    UISelectLevel* levels = engine::FindObjectOfType<UISelectLevel>();
    if (levels && levels->IsOpen() && levels->m_chapterData) {
        menu["map"] = std::string(ToString(levels->m_chapterData->Id()));
        Json cells = Json::array();
        // A cell reference that is empty is skipped but keeps its number: with a gap at 1, the
        // list holds indexes 0 and 2.
        for (size_t i = 0; i < levels->Cells().size(); ++i)
            if (CellLevelSelection* cell = levels->Cells()[i].Get())
                cells.push_back({{"index", i}, {"status", std::string(CellLevelSelection::ToString(cell->Status()))}});
        menu["levels"] = cells;
        return menu;
    }
    UIMenu* ui = engine::FindObjectOfType<UIMenu>();
    MapSelectionScrollView* view = ui ? ui->ScrollView() : nullptr;
    if (view) {
        int i = view->SelectedIndex();
        // Both ends are checked before the cast, because a negative index would become a huge
        // size_t.
        if (i >= 0 && i < static_cast<int>(view->Items().size()))
            menu["map"] = std::string(ToString(view->Items()[static_cast<size_t>(i)].Id()));
    }
    return menu;
}

Json LibraryJson() {
    Json library{{"hero", nullptr}, {"level", nullptr}, {"filter", nullptr}, {"count", 0}};
    if (LibraryHero* lib = engine::FindObjectOfType<LibraryHero>()) {
        if (const HeroConfig* hero = lib->ShownHero()) library["hero"] = std::string(ToString(hero->HeroID()));
        library["level"] = lib->Level();
        library["filter"] = lib->FilterName();
        library["count"] = lib->Configs().size();
    }
    return Json{{"library", library}};
}

void DumpMenu(Json& d) {
    const std::string& scene = engine::SceneManager::GetActiveScene()->name();
    if (scene == "MainMenu") {
        d["menu"] = MenuJson();
        for (UITextNotification* notice : engine::FindObjectsOfType<UITextNotification>())
            if (std::string shown = notice->ShownText(); !shown.empty()) d["notification"] = shown;
    } else if (scene == "HeroInfomation") {
        d["menu"] = LibraryJson();
    } else if (!d.contains("menu")) {
        // The dump functions share one object, so a menu written earlier is kept.
        d["menu"] = nullptr;
    }
}

}  // namespace

void FrontConsole::Register(Console& console) {
    console.AddDumpFields(&DumpMenu);
    // A picture of the current frame in the middle of a script (menus reached by clicks).
    console.Register("screenshot", [](const Console::Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return "usage: screenshot FILE";
        if (!engine::Display::Screenshot(a[0])) return "could not write screenshot '" + a[0] + "'";
        return std::nullopt;
    });
}

}  // namespace ct
