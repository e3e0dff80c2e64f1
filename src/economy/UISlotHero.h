#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "heroes/HeroType.h"

class HeroConfig;
class RankColorConfig;
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// One offer card of the shop: shows one hero type (name, class, species, price, icons, model)
/// and buys it into the bench with its button.
class UISlotHero : public engine::Behaviour {
public:
    // Layout.
    engine::Ref<engine::Text> textName, textClass, textSpecies, textPrice;
    engine::Ref<engine::RectTransform> position;  // anchor of the model
    engine::Ref<engine::Image> iconClass, iconSpecs;
    /// Rank colours, rank 1 first (the name takes the colour of its rank).
    std::shared_ptr<const RankColorConfig> colorConfig;
    engine::Prefab appearEffect;

    /// Shows an offer; the level is not shown (the shop always passes 1).
    void Spawn(const HeroConfig* config, int level);
    /// The buy button.
    void BuyClicked();
    /// Puts back a saved offer: shown, or already bought (hidden and empty).
    void Restore(const HeroConfig* config, bool bought);

    bool IsSlotEmpty() const { return _isSlotEmpty; }
    bool IsBuying() const { return isBuying; }
    HeroType HeroTypeOffered() const { return m_HeroType; }
    const HeroConfig* HeroData() const { return m_HeroData; }
    engine::GameObject* ModelHero() const { return modelHero.Get(); }

protected:
    void OnDestroy() override;

private:
    void ShowMessage(const char* text);

    engine::Ref<engine::GameObject> modelHero;
    HeroType m_HeroType = HeroType::None;
    const HeroConfig* m_HeroData = nullptr;  // catalogue record, lives for the run
    bool _isSlotEmpty = true;
    bool isBuying = false;
    engine::Sequence sequenceClickAnimation;
};
