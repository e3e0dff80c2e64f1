/*
 * Runs the main menu: fills the carousel of maps, shows the wallet and sends each click on to the
 * level screen, the library scene, the settings popup or a notice. Start has two ways in. Normally
 * it slides the menu in, but with GameManager::isBackLevelPopup set it opens the level screen on
 * the chapter held in GameManager::levelSelected. The carousel's callbacks are set only after that
 * first selection.
 */
#include "frontend/UIMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frontend/GamePrefs.h"
#include "frontend/MapSelectionConfig.h"
#include "frontend/MapSelectionScrollView.h"
#include "ui/UITextNotification.h"
#include "frontend/SceneLoader.h"
#include "frontend/UISelectLevel.h"
#include "match/GameManager.h"
#include "presentation/PrefabsFactory.h"
#include "presentation/SceneObjectHelper.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIAnchorMoveY.h"
#include "services/SoundManager.h"
#include "ui/SettingPopup.h"
#include "ui/UIInterface.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kComingSoon = "Coming soon";
// Just above the tapped button, below the map cards.
const engine::Vector3 kNotifyOffset{0.f, 80.f, 0.f};

// Asks UIInterface first and searches the scene only when that gives nothing. The result can still
// be null, so the caller tests it.
UISelectLevel* LevelScreen() {
    if (UISelectLevel* s = UIInterface::Get<UISelectLevel>()) return s;
    return engine::FindObjectOfType<UISelectLevel>();
}
}  // namespace

// Show and Hide both go through here, so the slides start in the same order either way. An
// animation that is not set is skipped.
template <class F> void UIMenu::ForEachSlide(F f) const {
    // The order of the show and hide slides.
    UIAnchorMove* slides[] = {m_settingButtonAnimation.Get(), m_logoAnimation.Get(),         m_scrollAnimation.Get(),
                              m_buttonLibraryAnimation.Get(), m_buttonArenaAnimation.Get(),  m_buttonArtifactAnimation.Get(),
                              m_infoAnimation.Get()};
    for (UIAnchorMove* s : slides)
        if (s) f(*s);
}

void UIMenu::Start() {
    SoundManager::PlayMusic(MusicID::BGM);
    MapSelectionScrollView* view = m_scrollView.Get();
    if (view && m_configs) view->UpdateData(m_configs->Data());
    if (GameManager::isBackLevelPopup && view && m_configs && GameManager::levelSelected.chapter) {
        // Cleared in both branches, so the request opens the level screen once and the next menu
        // starts with its slides.
        GameManager::isBackLevelPopup = false;
        int index = m_configs->FindIndex(GameManager::levelSelected.chapter->Id());
        view->SelectCell(index);  // no click yet: the callbacks are set below
        SelectCell(index);
    } else {
        GameManager::isBackLevelPopup = false;
        // Index 1 is the second map; with fewer than two maps the view ignores the call.
        if (view) view->SelectCell(1);
        Show();
    }
    // Set any earlier, the click callback would take the SelectCell(1) above for a tap and open
    // the level screen at once.
    if (view) {
        view->OnSelectionChanged([this](int index) { OnSelectionChanged(index); });
        view->OnCellClicked([this](int index) { SelectCell(index); });
    }
    ShowWallet();
}

void UIMenu::ShowWallet() {
    if (m_textCoin) m_textCoin->SetText(std::to_string(GamePrefs::Coin()));
    if (m_textCash) m_textCash->SetText(std::to_string(GamePrefs::Cash()));
}

void UIMenu::SelectCell(int index) {
    if (!m_configs || index < 0 || index >= static_cast<int>(m_configs->Data().size())) return;
    UIMenu* menu = UIInterface::Get<UIMenu>();
    (menu ? menu : this)->Hide();
    if (UISelectLevel* levels = LevelScreen()) {
        // The chapter goes in before Show, so the screen fades in with this map's cells already
        // built.
        levels->UpdateChapterInfo(m_configs->Data()[static_cast<size_t>(index)]);
        levels->Show();
    }
}

void UIMenu::Show() {
    ForEachSlide([](UIAnchorMove& s) { s.Show(); });
}

void UIMenu::Hide() {
    ForEachSlide([](UIAnchorMove& s) { s.Hide(); });
}

void UIMenu::OnSelectionChanged(int) {}

void UIMenu::OnSettingClicked() {
    PrefabsFactory* prefabs = PrefabsFactory::Instance();
    if (!prefabs || !prefabs->SettingPopup()) {
        engine::Log::Warn("UIMenu: no settings popup template");
        return;
    }
    // The popup becomes a sibling of the menu; a menu without a parent holds it itself.
    engine::Transform* parent = transform()->parent() ? transform()->parent() : transform();
    engine::GameObject* popup = SceneObjectHelper::CreateUI(prefabs->SettingPopup(), parent);
    if (SettingPopup* settings = popup ? popup->GetComponent<SettingPopup>() : nullptr) settings->InitPopup();
}

void UIMenu::OnLibraryHeroClicked() {
    Hide();
    SceneLoader::Instance()->LoadScene("HeroInfomation");
}

void UIMenu::OnArenaClicked(engine::Transform* button) {
    if (m_notify) m_notify->Show(kComingSoon, button, kNotifyOffset);
}

void UIMenu::OnArtifactClicked(engine::Transform* button) {
    if (m_notify) m_notify->Show(kComingSoon, button, kNotifyOffset);
}
