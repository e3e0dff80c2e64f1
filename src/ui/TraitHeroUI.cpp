/*
 * Draws one trait record on an icon and opens the shared bubble beside it on request.
 */
#include "ui/TraitHeroUI.h"

#include "ui/TooltipPopupUI.h"

void TraitHeroUI::Apply(bool has, bool active, engine::SpritePtr icon, const char* glyph, const std::string& countText) {
    // The borders are set before the early return, so an absent trait also turns them off and
    // BordersShown reports false.
    for (auto* border : {&_ui.effectMoveAround1, &_ui.effectMoveAround2})
        if (*border) (*border)->SetActive(has && active);
    if (!has) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (_ui.avatar) _ui.avatar->SetSprite(std::move(icon));
    if (_ui.glyph) _ui.glyph->SetText(glyph);
    _countText = countText;
    if (_ui.count) _ui.count->SetText(countText);
}

void TraitHeroUI::ShowTooltip(const std::string& info) {
    if (TooltipPopupUI* tip = TooltipPopupUI::Instance()) tip->Construt(gameObject()->rectTransform(), info);
}
