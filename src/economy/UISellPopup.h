#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "heroes/HeroType.h"

class Hero;
class UIImageHover;
class RankColorConfig;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// The sell popup: a tapped hero's name, stats, sell price, species and class with tooltips,
/// model and level stars, and the button that sells it. Opens and closes on onShowSellPopup.
class UISellPopup : public engine::Behaviour {
public:
    // Layout.
    engine::Ref<engine::Text> textSpecies, textClass, textName, textHp, textDamage, textArmor, textPriceSell;
    engine::Ref<engine::RectTransform> positionHero;
    /// Tooltip icons: a tap shows the hero tooltip with the icon's name and description.
    engine::Ref<UIImageHover> imageClass, imageSpecs, imageSkill;
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::shared_ptr<const RankColorConfig> randColorConfig;  // rank colours, rank 1 first
    engine::Ref<engine::RectTransform> rootPanel;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float duration = 0.2f;
    /// The tooltips in tap order (index 0 first).
    std::vector<engine::Ref<UIImageHover>> imagesClicked;

    static constexpr float kHiddenX = -500.f;

    void EventHandler_OnShowSellPopup(bool isShow, Hero* hero);
    void CloseClicked();
    void SellClicked();
    void OnToolTipInfoClicked(int index);

    Hero* ShownHero() const { return hero.Get(); }
    /// Show was the last of show and hide.
    bool IsShown() const { return _isShown; }
    engine::GameObject* ModelHero() const { return modelHero.Get(); }
    int IndexTooltipClicked() const { return indexTooltipCliced; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Fill(Hero* shown);
    void Show();
    void Hide();
    /// Fades and slides in or out together; input follows at once.
    void Slide(bool show);
    void CloseTooltip();

    engine::Sequence sqAnim;
    int indexTooltipCliced = 0;
    engine::Ref<engine::GameObject> modelHero;
    HeroType _modelType = HeroType::None;
    engine::Ref<Hero> hero;
    bool _isShown = false;
};
