/*
 * Fills whichever tooltip parts the layout has and activates the object last, so it appears with
 * its new content.
 */
#include "ui/UIInfoHeroTooltip.h"

#include "engine/core/GameObject.h"

void UIInfoHeroTooltip::Show(const std::string& name, const std::string& description, const engine::SpritePtr& imageInfo) {
    if (_ui.textName) _ui.textName->SetText(name);
    if (_ui.textDescription) _ui.textDescription->SetText(description);
    if (_ui.imageInfo) _ui.imageInfo->SetSprite(imageInfo);
    gameObject()->SetActive(true);
}
