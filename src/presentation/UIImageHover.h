#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

/// An icon with a tooltip: IsShowToolTip shows or hides the hero tooltip (with Name,
/// Description and the image's sprite) and the arrow under the icon. A press on the icon calls
/// OnClicked(Index) when it is set.
class UIImageHover : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _imageArrow;
    /// A component implementing IHeroTooltip.
    engine::Ref<engine::Component> _infoHeroPopup;
    std::function<void(int)> OnClicked;

    int Index() const { return _index; }
    void SetIndex(int i) { _index = i; }
    const std::string& Name() const { return _name; }
    void SetName(const std::string& n) { _name = n; }
    const std::string& Description() const { return _description; }
    void SetDescription(const std::string& d) { _description = d; }
    /// The image's sprite.
    engine::SpritePtr ImageInfo() const;
    void SetImageInfo(engine::SpritePtr s);

    /// Whether the arrow shows.
    bool IsShowToolTip() const;
    void SetIsShowToolTip(bool show);

    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    int _index = 0;
    std::string _name;
    std::string _description;
};
