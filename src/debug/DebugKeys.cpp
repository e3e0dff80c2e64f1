/*
 * Asks the top bar for its debug state on every query, so nothing is cached here and a missing bar
 * counts as off.
 */
#include "debug/DebugKeys.h"

#include "engine/input/Input.h"
#include "ui/UIInterface.h"
#include "ui/UITopHud.h"

bool DebugKeys::Active() {
    UITopHud* hud = UIInterface::Get<UITopHud>();
    return hud && hud->IsDebugShown();
}

bool DebugKeys::Pressed(const std::string& key) { return engine::Input::GetKeyDown(key) && Active(); }

bool DebugKeys::IsDebugKey(const std::string& key) {
    static const char* kKeys[] = {"w", "b", "p", "x", "1", "2", "space", "r"};
    // The table is compared with the normalised name, so its entries must be in that form.
    std::string k = engine::Input::NormaliseKey(key);
    for (const char* d : kKeys)
        if (k == d) return true;
    return false;
}
