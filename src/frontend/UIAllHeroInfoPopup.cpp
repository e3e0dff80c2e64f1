/*
 * Builds and runs a popup that lists heroes in a carousel and shows the chosen one's traits,
 * level-1 stats and model. Build creates the widgets and hands the popup its references, Awake
 * puts it in the closed state, and Start reads the hero configs, binds the cells and selects the
 * first. After that a selection change goes through OnSelectionChanged, which rewrites the texts
 * and swaps the model on the stand. Show and Hide share one slide tween and the _isShowing flag,
 * which together decide when the battle pauses and resumes.
 */
#include "frontend/UIAllHeroInfoPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CellHeroInfo.h"
#include "frontend/LibraryHero.h"
#include "frontend/UiBuilder.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/GroupFade.h"
#include "ui/UIScaleHeroConfig.h"

namespace {
/// The model stands in the open middle of the panel, between the traits and the stats and
/// above the list. The display models are interface pieces that fill their parent, so the
/// stand is one model wide and scaled up as a whole (the glyph grows with the body).
constexpr float kModelUnit = 48.f;
// The 48-unit stand scaled by 2.8 covers about 134 canvas units a side.
constexpr float kModelZoom = 2.8f;
// With positions read as centres, the traits end 430 units from the panel's left edge and the
// stats begin at 840. The middle of that gap is 635, which is 25 right of the panel's centre at
// 610.
const engine::Vector2 kModelStand{25.f, -285.f};  // from the panel's top centre
}  // namespace

// Siblings created later lie over earlier ones, so the shade has to be made before the panel.
UIAllHeroInfoPopup* UIAllHeroInfoPopup::Build(engine::Transform* canvas, std::shared_ptr<const HeroFactory> heroes, engine::Prefab cell,
                                              std::shared_ptr<const UIScaleHeroConfig> scaler) {
    using engine::GameObject;
    GameObject* screen = UiBuilder::Full("UIAllHeroInfoPopup", canvas->gameObject());
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    auto* popup = screen->AddComponent<UIAllHeroInfoPopup>();
    popup->m_canvasGroup = group;
    popup->m_heroFactory = std::move(heroes);
    popup->m_scalerConfig = std::move(scaler);

    GameObject* root = UiBuilder::Full("Root", screen);
    popup->m_root = root->rectTransform();
    UiBuilder::Cover("Shade", root, {0.f, 0.f, 0.f, 0.6f});
    GameObject* panel = UiBuilder::Panel("Panel", root, {0.5f, 0.5f}, {0.f, 0.f}, {1220.f, 680.f}, UiBuilder::kPanel)->gameObject();
    UiBuilder::Label("Title", panel, {0.5f, 1.f}, {0.f, -36.f}, {600.f, 44.f}, "HEROES", 32, UiBuilder::kAccent)->SetBold(true);
    // The close listener holds a Ref and tests it, so a click that arrives after the popup is
    // destroyed does nothing.
    engine::Ref<UIAllHeroInfoPopup> self = popup;
    UiBuilder::Button("heroes.close", panel, {1.f, 1.f}, {-44.f, -36.f}, {60.f, 54.f}, "X", UiBuilder::kPanelLight, 26)
        ->onClick.AddListener(popup, [self] {
            if (self) self->Hide();
        });

    // Left: who the hero is; right: its level-1 stats.
    GameObject* left = UiBuilder::Panel("Traits", panel, {0.f, 1.f}, {225.f, -290.f}, {410.f, 400.f}, UiBuilder::kPanelLight)->gameObject();
    popup->m_textName = UiBuilder::Label("Name", left, {0.5f, 1.f}, {0.f, -36.f}, {380.f, 48.f}, "", 34, UiBuilder::kAccent);
    popup->m_textName->SetBold(true);
    popup->m_iconClass = UiBuilder::Panel("ClassIcon", left, {0.f, 1.f}, {42.f, -96.f}, {48.f, 48.f}, engine::Color::White(), "");
    popup->m_textClassName = UiBuilder::Label("ClassName", left, {0.f, 1.f}, {200.f, -96.f}, {240.f, 34.f}, "", 26, engine::Color::White(),
                                              engine::TextAnchor::MiddleLeft);
    popup->m_descriptionClass = UiBuilder::Label("ClassDescription", left, {0.5f, 1.f}, {0.f, -164.f}, {380.f, 90.f}, "", 16,
                                                 UiBuilder::kMuted, engine::TextAnchor::UpperLeft);
    popup->m_iconSpecs = UiBuilder::Panel("SpeciesIcon", left, {0.f, 1.f}, {42.f, -240.f}, {48.f, 48.f}, engine::Color::White(), "");
    popup->m_textSpecsName = UiBuilder::Label("SpeciesName", left, {0.f, 1.f}, {200.f, -240.f}, {240.f, 34.f}, "", 26,
                                              engine::Color::White(), engine::TextAnchor::MiddleLeft);
    popup->m_descriptionSpecs = UiBuilder::Label("SpeciesDescription", left, {0.5f, 1.f}, {0.f, -310.f}, {380.f, 100.f}, "", 16,
                                                 UiBuilder::kMuted, engine::TextAnchor::UpperLeft);
    GameObject* right = UiBuilder::Panel("Stats", panel, {1.f, 1.f}, {-200.f, -200.f}, {360.f, 220.f}, UiBuilder::kPanelLight)->gameObject();
    UiBuilder::Label("StatsTitle", right, {0.5f, 1.f}, {0.f, -34.f}, {320.f, 40.f}, "Level 1", 28, UiBuilder::kAccent)->SetBold(true);
    popup->m_textHp = UiBuilder::StatRow(right, "Hp", "Hit points", -84.f);
    popup->m_textDamage = UiBuilder::StatRow(right, "Attack", "Attack", -129.f);
    popup->m_textArmor = UiBuilder::StatRow(right, "Armor", "Armor", -174.f);

    // The position counts from the panel's bottom edge: 95 up with a height of 170 spans 10 to
    // 180, just below the traits, which end 190 above that edge.
    GameObject* list = UiBuilder::Box("HeroList", panel, {0.5f, 0.f}, {0.f, 95.f}, {1180.f, 170.f});
    list->AddComponent<engine::RectMask2D>();  // the carousel runs wider than the panel
    auto* view = list->AddComponent<engine::CarouselView>();
    view->SetCellConsolePrefix("heroes.hero.");
    view->SetCellInterval(0.13f);
    // The prefab is moved into the lambda, so the factory can still make cells after Build has
    // returned.
    view->SetCellFactory([cell = std::move(cell)](engine::Transform* parent) { return GameObject::Instantiate(cell, parent); });
    popup->m_scrollView = view;

    // After the panel's own pieces, so the model lies over the panel and under what comes later.
    GameObject* stand = UiBuilder::Box("HeroListModel", panel, {0.5f, 1.f}, kModelStand, {kModelUnit, kModelUnit});
    stand->transform()->SetLocalScale({kModelZoom, kModelZoom, 1.f});
    popup->m_posModel = stand;
    return popup;
}

// Hidden from the first frame, so the registry and the first Show find it closed.
void UIAllHeroInfoPopup::Awake() {
    GroupFade::Set(m_canvasGroup.Get(), false);
    if (m_root) m_root->anchoredPosition.y = kHiddenY;
    if (m_posModel) m_posModel->SetActive(false);
}

void UIAllHeroInfoPopup::Start() {
    // Without a factory the list is empty: the count becomes 0 and the range checks below and in
    // OnSelectionChanged reject every index.
    m_configs = m_heroFactory ? m_heroFactory->GetConfigs() : std::vector<HeroConfig*>{};
    if (engine::CarouselView* view = m_scrollView.Get()) {
        // Attached before the first SelectCell, so a change raised by that call already fills the
        // panels.
        view->onSelectionChanged.AddListener(this, [this](int index) { OnSelectionChanged(index); });
        CellHeroInfo::Bind(view, this, [this](int index) -> const HeroConfig* {
            return index >= 0 && index < static_cast<int>(m_configs.size()) ? m_configs[static_cast<size_t>(index)] : nullptr;
        });
        view->SetTotalCount(static_cast<int>(m_configs.size()));
        view->SelectCell(0, false);
    }
}

// Stops the slide from moving m_root once the popup is gone.
void UIAllHeroInfoPopup::OnDestroy() { _slide.Kill(); }

// May be called while the hide slide is still running. Killing that slide also drops its closing
// step, so the popup slides back from where it is and the battle stays paused.
void UIAllHeroInfoPopup::Show() {
    _isShowing = true;
    if (m_posModel) m_posModel->SetActive(true);
    GroupFade::Set(m_canvasGroup.Get(), true);
    BattleManager::Instance()->SetIsPauseGame(true);
    _slide.Kill();
    if (engine::RectTransform* root = m_root.Get()) {
        root->gameObject()->SetActive(true);
        // SetUpdate(true) keeps the slide moving although the battle has just been paused.
        _slide = engine::Tween::DOAnchorPosY(root, 0.f, m_duration).SetUpdate(true).SetTarget(this);
    }
}

// The flag drops at once, but the battle stays paused until the slide ends and `closed` runs. A
// second Hide during the slide returns at the flag, so it neither restarts the slide nor resumes
// the battle early.
void UIAllHeroInfoPopup::Hide() {
    // Closing a closed popup must not resume a battle that another screen paused.
    if (!_isShowing) return;
    _isShowing = false;
    _slide.Kill();
    // The closing step runs later, from the tween, so it holds a Ref to notice a popup destroyed
    // in the meantime.
    engine::Ref<UIAllHeroInfoPopup> self = this;
    auto closed = [self] {
        if (!self) return;
        if (self->m_posModel) self->m_posModel->SetActive(false);
        GroupFade::Set(self->m_canvasGroup.Get(), false);
        BattleManager::Instance()->SetIsPauseGame(false);
    };
    engine::RectTransform* root = m_root.Get();
    // With no root there is nothing to slide and no completion to wait for, so the closing step
    // runs now; otherwise the battle would stay paused.
    if (!root) {
        closed();
        return;
    }
    _slide = engine::Tween::DOAnchorPosY(root, kHiddenY, m_duration).SetUpdate(true).SetTarget(this).OnComplete(closed);
}

void UIAllHeroInfoPopup::OnSelectionChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_configs.size())) return;
    const HeroConfig* config = m_configs[static_cast<size_t>(index)];
    _shown = config;
    LibraryHero::ShowIdentity(*config, m_textName.Get(), m_iconClass.Get(), m_textClassName.Get(), m_descriptionClass.Get(),
                              m_iconSpecs.Get(), m_textSpecsName.Get(), m_descriptionSpecs.Get());
    // The helper takes hit points, armor, damage, while the rows on screen run hit points, attack,
    // armor; keep this order when editing.
    LibraryHero::ShowLevelStats(config->GetData(1).Hero(), m_textHp.Get(), m_textArmor.Get(), m_textDamage.Get());

    engine::GameObject* holder = m_posModel.Get();
    if (holder) holder->transform()->SetLocalEulerAngles(m_defaultRotation);
    // The old model goes before the new prefab is looked up, so a hero without a model leaves the
    // stand empty instead of showing the previous hero.
    if (m_heroModel) engine::Object::Destroy(m_heroModel.Get());
    m_heroModel.Reset();
    if (!holder) return;
    const engine::Prefab* prefab = m_heroFactory ? m_heroFactory->GetModel(config->HeroID()) : nullptr;
    if (!prefab || !*prefab) return;
    // The display models are interface pieces: under an interface stand they keep their own layout.
    engine::RectTransform* stand = holder->rectTransform();
    engine::GameObject* model = stand ? SceneObjectHelper::CreateUI(*prefab, holder->transform())
                                      : SceneObjectHelper::Create(*prefab, holder->transform());
    if (!model) return;
    m_heroModel = model;
    // The scale table is optional. A hero without an entry keeps the scale and position its model
    // was created with. An entry's position is local to the zoomed stand, so an offset of 10 moves
    // the model 28 canvas units.
    if (const HeroUIScaler* entry = m_scalerConfig ? m_scalerConfig->GetByType(config->HeroID()) : nullptr) {
        model->transform()->SetLocalScale(engine::Vector3(entry->scale));
        model->transform()->SetLocalPosition(entry->pos);
    }
}
