#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class CarouselView;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class HeroConfig;
class HeroData;
class HeroFactory;
class UIAnchorMoveY;
class UIScaleHeroConfig;
class UITextNotification;

/// The hero library scene's controller: the hero list with its rank filters, the shown hero's
/// name, traits, stats per level (1 to 3, with stars) and model.
class LibraryHero : public engine::Behaviour {
public:
    engine::Ref<engine::CarouselView> m_scrollView;
    engine::Ref<engine::Text> m_textName, m_className, m_descriptionClass, m_specsName, m_descriptionSpecs;
    engine::Ref<engine::Image> m_iconClass, m_iconSpecs;
    engine::Ref<engine::Text> m_hp, m_attack, m_armor, m_attackSpeed;
    engine::Ref<engine::GameObject> m_posHero;
    engine::Ref<engine::GameObject> m_stars;
    std::shared_ptr<const UIScaleHeroConfig> m_scalerConfig;
    engine::Ref<UIAnchorMoveY> m_allButton, m_rank1Button, m_rank2Button, m_rank3Button, m_rank4Button;
    engine::Ref<UIAnchorMoveY> m_currentFilter;
    engine::Ref<UITextNotification> m_notify;
    engine::Ref<engine::GameObject> m_buttonArtifact;
    std::vector<HeroConfig*> m_configs;
    engine::Ref<engine::GameObject> m_heroModel;
    engine::Vector3 m_posHeroDefault{0.f}, m_scaleHeroDefault{1.f}, m_rotateDefault{0.f};
    int m_index = 0;
    int m_level = 1;
    /// The catalogue listed (the loaded hero factory).
    std::shared_ptr<const HeroFactory> m_heroFactory;

    void OnAllClicked();
    void OnRank1Clicked() { OnRankClicked(1); }
    void OnRank2Clicked() { OnRankClicked(2); }
    void OnRank3Clicked() { OnRankClicked(3); }
    void OnRank4Clicked() { OnRankClicked(4); }
    void OnRankClicked(int rank);
    void OnSelectionChanged(int index);
    void OnNextLevelClicked();
    void OnPrevLevelClicked();
    void OnArtifactClicked();
    void OnBackClicked();

    /// The hero whose details are on screen (it stays when a filter empties the list).
    const HeroConfig* ShownHero() const { return _shown; }
    int Level() const { return m_level; }
    const std::string& FilterName() const { return _filter; }
    const std::vector<HeroConfig*>& Configs() const { return m_configs; }

    /// "10-14": the level's damage range.
    static std::string DamageText(int minDamage, int maxDamage);
    /// A float in its shortest text form ("5", "2.5").
    static std::string FloatText(float value);
    /// Name, class and species icons, names and trait texts of a hero; missing pieces are skipped.
    /// The in-match hero list shows its heroes the same way.
    static void ShowIdentity(const HeroConfig& config, engine::Text* name, engine::Image* iconClass, engine::Text* className,
                             engine::Text* descriptionClass, engine::Image* iconSpecs, engine::Text* specsName,
                             engine::Text* descriptionSpecs);
    /// Hit points, armour and the damage range of one level.
    static void ShowLevelStats(const HeroData& data, engine::Text* hp, engine::Text* armor, engine::Text* attack);

protected:
    void Start() override;

private:
    void SetFilter(UIAnchorMoveY* button, const std::string& name);
    void List(std::vector<HeroConfig*> configs);
    void ShowStars();
    void ShowStats();

    const HeroConfig* _shown = nullptr;
    std::string _filter = "all";
};
