#include "frontend/UIContinueMatch.h"

#include "engine/core/GameObject.h"
#include "match/MatchSave.h"

void UIContinueMatch::Start() {
    std::optional<MatchSnapshot> save = MatchSave::Load();
    if (!save) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* text = _caption.Get()) text->SetText("Continue \u2014 " + MatchSave::Describe(*save));
}

void UIContinueMatch::OnClicked() {
    // The save may have gone since the menu opened (another window, a damaged store).
    if (!MatchSave::Continue()) gameObject()->SetActive(false);
}
