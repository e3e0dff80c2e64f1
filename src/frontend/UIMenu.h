#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class MapSelectionConfig;
class MapSelectionScrollView;
class UITextNotification;
class UIAnchorMoveX;
class UIAnchorMoveY;

/// The main menu: the carousel of maps, the wallet, and the library, arena, artifact and settings
/// buttons. Picking a map opens the level screen on it.
class UIMenu : public UIBase {
public:
    engine::Ref<MapSelectionScrollView> m_scrollView;
    std::shared_ptr<const MapSelectionConfig> m_configs;
    engine::Ref<engine::Text> m_textCoin;
    engine::Ref<engine::Text> m_textCash;
    engine::Ref<UIAnchorMoveX> m_scrollAnimation;
    engine::Ref<UIAnchorMoveX> m_settingButtonAnimation;
    engine::Ref<UIAnchorMoveY> m_buttonLibraryAnimation;
    engine::Ref<UIAnchorMoveY> m_buttonArenaAnimation;
    engine::Ref<UIAnchorMoveY> m_buttonArtifactAnimation;
    engine::Ref<UIAnchorMoveY> m_logoAnimation;
    engine::Ref<UIAnchorMoveY> m_infoAnimation;
    engine::Ref<UITextNotification> m_notify;

    MapSelectionScrollView* ScrollView() const { return m_scrollView.Get(); }

    /// Hides the menu and opens the level screen on map `index` (the carousel's click callback).
    void SelectCell(int index);
    void Show();
    void Hide();
    void OnSelectionChanged(int index);
    void OnSettingClicked();
    void OnLibraryHeroClicked();
    void OnArenaClicked(engine::Transform* button);
    void OnArtifactClicked(engine::Transform* button);
    /// Rewrites the wallet from the stored coins and cash.
    void ShowWallet();

protected:
    void Start() override;

private:
    template <class F> void ForEachSlide(F f) const;
};
