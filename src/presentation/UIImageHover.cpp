/*
 * Drives an icon's tooltip popup and arrow together and forwards presses to a callback. The
 * arrow's active flag is the only record of whether the tooltip is showing.
 */
#include "presentation/UIImageHover.h"

#include "engine/core/Log.h"
#include "presentation/IHeroTooltip.h"

namespace {
// Gives null when the component is missing or does not implement IHeroTooltip.
IHeroTooltip* TooltipOf(const engine::Ref<engine::Component>& c) { return dynamic_cast<IHeroTooltip*>(c.Get()); }
}  // namespace

engine::SpritePtr UIImageHover::ImageInfo() const {
    engine::Image* image = _image.Get();
    return image ? image->sprite() : nullptr;
}

void UIImageHover::SetImageInfo(engine::SpritePtr s) {
    if (engine::Image* image = _image.Get()) image->SetSprite(std::move(s));
}

bool UIImageHover::IsShowToolTip() const {
    engine::GameObject* arrow = _imageArrow.Get();
    return arrow && arrow->activeSelf();
}

// Popup and arrow are each optional; without an arrow, IsShowToolTip stays false even while the
// popup shows.
void UIImageHover::SetIsShowToolTip(bool show) {
    if (IHeroTooltip* tip = TooltipOf(_infoHeroPopup)) {
        if (show)
            tip->Show(_name, _description, ImageInfo());
        else
            tip->Hide();
    }
    if (engine::GameObject* arrow = _imageArrow.Get()) arrow->SetActive(show);
}

void UIImageHover::Start() {
    if (!_image) _image = GetComponent<engine::Image>();
    // Hides both, whatever state the scene left them in.
    SetIsShowToolTip(false);
}

void UIImageHover::OnPointerDown(engine::PointerEventData& e) {
    (void)e;
    if (!OnClicked) return;
    engine::Log::Debug("Enter here: {}", _index);
    OnClicked(_index);
}
