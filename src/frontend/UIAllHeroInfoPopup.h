#pragma once
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "ui/UIBase.h"

namespace engine {
class CanvasGroup;
class CarouselView;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class HeroConfig;
class HeroFactory;
class UIScaleHeroConfig;

/// The in-match hero list: every hero of the catalogue with its traits and level-1 stats. It
/// pauses the battle from Show until its hide slide ends; the slides run on real time.
class UIAllHeroInfoPopup : public UIBase {
public:
    static constexpr float kHiddenY = 1500.f;

    engine::Ref<engine::CarouselView> m_scrollView;
    engine::Ref<engine::RectTransform> m_root;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Text> m_textHp, m_textDamage, m_textArmor, m_textName, m_textSpecsName, m_descriptionSpecs, m_textClassName,
        m_descriptionClass;
    engine::Ref<engine::Image> m_iconSpecs, m_iconClass;
    /// Holder of the model: an interface stand inside the panel, since the display models are
    /// interface pieces (the canvas is drawn over the world, so a world holder would not show).
    engine::Ref<engine::GameObject> m_posModel;
    std::shared_ptr<const UIScaleHeroConfig> m_scalerConfig;
    engine::Vector3 m_defaultRotation{0.f};
    std::vector<HeroConfig*> m_configs;
    engine::Ref<engine::GameObject> m_heroModel;
    float m_duration = 0.3f;
    /// The catalogue listed (the match's hero factory).
    std::shared_ptr<const HeroFactory> m_heroFactory;

    /// Lays the popup out on a canvas, hidden, listing the given catalogue with the given list cell;
    /// its close button is "heroes.close" and its cells "heroes.hero.I".
    static UIAllHeroInfoPopup* Build(engine::Transform* canvas, std::shared_ptr<const HeroFactory> heroes, engine::Prefab cell,
                                     std::shared_ptr<const UIScaleHeroConfig> scaler = nullptr);

    void Show();
    void Hide();
    void OnSelectionChanged(int index);

    /// From Show until Hide is asked for.
    bool IsShowing() const { return _isShowing; }
    const HeroConfig* ShownHero() const { return _shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::TweenHandle _slide;
    bool _isShowing = false;
    const HeroConfig* _shown = nullptr;
};
