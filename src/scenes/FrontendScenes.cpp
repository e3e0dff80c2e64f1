/*
 * Keeps the shared game content in a function-local static and registers the front end's three
 * scene builders, which can read it through Content.
 */
#include "scenes/FrontendScenes.h"

#include "match/GameContent.h"
#include "scenes/BootScene.h"
#include "scenes/HeroInfomationScene.h"
#include "scenes/MainMenuScene.h"

namespace {
std::shared_ptr<const GameContent>& Stored() {
    static std::shared_ptr<const GameContent> content;
    return content;
}
}  // namespace

void FrontendScenes::Register(std::shared_ptr<const GameContent> content) {
    Stored() = std::move(content);
    BootScene::Register();
    MainMenuScene::Register();
    HeroInfomationScene::Register();
}

// The pointer holds only until Register replaces the content.
const GameContent* FrontendScenes::Content() { return Stored().get(); }
