#include "scenes/HeroInfomationScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/CellHeroInfo.h"
#include "frontend/FrontendArt.h"
#include "frontend/LibraryHero.h"
#include "frontend/UiBuilder.h"
#include "presentation/AdaptiveLayout.h"
#include "presentation/DragRotateObject.h"
#include "presentation/ModelAreaFit.h"
#include "presentation/TurntableModel.h"
#include "presentation/PressFeedback.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "scenes/PresentationAssets.h"
#include "match/GameContent.h"
#include "presentation/UIAnchorMoveY.h"
#include "scenes/FrontendScenes.h"
#include "scenes/HeroTemplates.h"
#include "scenes/UiKit.h"
#include "ui/UIScaleHeroConfig.h"
#include "ui/UITextNotification.h"

using engine::GameObject;
using engine::Vector2;

std::shared_ptr<const UIScaleHeroConfig> HeroInfomationScene::ScaleTable() {
    auto table = std::make_shared<UIScaleHeroConfig>();
    // Heights from the model stage, which stands 0.15 above the ground.
    table->m_heroUIScaler = {
        {HeroType::GiantBat, 1.6f, {0.f, 0.35f, 0.f}},     {HeroType::Vulture, 1.6f, {0.f, 0.35f, 0.f}},
        {HeroType::JungleTroll, 2.2f, {0.f, -0.15f, 0.f}}, {HeroType::RockGolem, 2.3f, {0.f, -0.15f, 0.f}},
        {HeroType::WarChimera, 2.3f, {0.f, -0.15f, 0.f}},  {HeroType::ShadowFlyDemon, 1.6f, {0.f, 0.35f, 0.f}},
    };
    return table;
}

namespace {

// Back, the five filters and artifacts side by side.
const Vector2 kTopRowRoom{1160.f, 0.f};

// Makes one filter button and returns its slide component, not the button. Build gets the Button
// back with GetComponent, which works because both sit on the same object. The starting y of -40
// equals m_anchorPosHideY, so the button begins in its unchosen place; change the two together or
// it will jump on its first slide.
UIAnchorMoveY* Filter(GameObject* bar, const std::string& name, const char* caption, float x) {
    engine::Button* b = UiBuilder::Button(name, bar, {0.5f, 1.f}, {x, -40.f}, {140.f, 54.f}, caption, UiBuilder::kPanelLight, 22);
    auto* slide = b->gameObject()->AddComponent<UIAnchorMoveY>();
    slide->m_anchorPosY = -56.f;      // chosen: pushed down out of the row
    slide->m_anchorPosHideY = -40.f;  // the others, in the row
    slide->m_duration = 0.2f;
    return slide;
}

// The normal layout's panels need the reference frame; with fewer units (a large interface scale)
// they are shorter, their texts closer, and the list spans the screen's width above the bottom
// edge, so every piece keeps the whole scale.
const Vector2 kCompactBodyRoom{1000.f, 560.f};
constexpr float kNormalListInterval = 0.13f;
constexpr float kCompactPanelHeight = 290.f;
constexpr float kCompactListTop = 168.f;
constexpr float kCompactTopRow = 90.f;  // the filter row's depth, a chosen filter pushed down included
constexpr float kCompactPanelY = kCompactListTop + kCompactPanelHeight * 0.5f;  // the panels' lowest centre, on the list

GameObject* Child(GameObject* panel, const char* name) {
    engine::Transform* t = panel->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

void BuildCompactLayout(GameObject* root, GameObject* body, GameObject* turn, GameObject* left, GameObject* right, engine::CarouselView* view) {
    GameObject* list = view->gameObject();
    auto* layout = root->AddComponent<AdaptiveLayout>();
    layout->SetNormalRoom(UiKit::kReference);
    layout->Add(left, {0.f, 0.f}, {225.f, kCompactPanelY}, {410.f, kCompactPanelHeight});
    layout->Add(right, {1.f, 0.f}, {-200.f, kCompactPanelY}, {360.f, kCompactPanelHeight});
    // The model between the panels, from above the list up to the filter row.
    layout->Add(turn, {0.5f, 0.f}, {25.f, kCompactPanelY}, {200.f, kCompactPanelHeight});
    layout->Add(list, {0.f, 0.f}, {1.f, 0.f}, {0.f, 86.f}, {-40.f, 160.f});

    layout->Add(Child(left, "Name"), {0.5f, 1.f}, {0.f, -26.f}, {380.f, 44.f});
    layout->Add(Child(left, "ClassIcon"), {0.f, 1.f}, {42.f, -70.f}, {40.f, 40.f});
    layout->Add(Child(left, "ClassName"), {0.f, 1.f}, {200.f, -70.f}, {240.f, 34.f});
    layout->Add(Child(left, "ClassDescription"), {0.5f, 1.f}, {0.f, -128.f}, {380.f, 72.f});
    layout->Add(Child(left, "SpeciesIcon"), {0.f, 1.f}, {42.f, -186.f}, {40.f, 40.f});
    layout->Add(Child(left, "SpeciesName"), {0.f, 1.f}, {200.f, -186.f}, {240.f, 34.f});
    layout->Add(Child(left, "SpeciesDescription"), {0.5f, 1.f}, {0.f, -244.f}, {380.f, 72.f});

    layout->Add(Child(right, "StatsTitle"), {0.5f, 1.f}, {-70.f, -32.f}, {180.f, 44.f});
    layout->Add(Child(right, "Stars"), {0.5f, 1.f}, {85.f, -32.f}, {150.f, 44.f});
    const char* stats[] = {"Hp", "Attack", "Armor", "AttackSpeed"};
    for (int i = 0; i < 4; ++i) {
        const float y = -78.f - 38.f * static_cast<float>(i);
        layout->Add(Child(right, (std::string(stats[i]) + "Caption").c_str()), {0.5f, 1.f}, {-70.f, y}, {160.f, 36.f});
        layout->Add(Child(right, stats[i]), {0.5f, 1.f}, {80.f, y}, {140.f, 36.f});
    }
    layout->Add(Child(right, "library.leveldown"), {0.5f, 0.f}, {-80.f, 40.f}, {130.f, 58.f});
    layout->Add(Child(right, "library.levelup"), {0.5f, 0.f}, {80.f, 40.f}, {130.f, 58.f});

    // The trait texts are a size smaller so two tiers of each still fit their shorter boxes.
    engine::Ref<engine::RectTransform> bodyRect = body->rectTransform();
    engine::Ref<engine::Text> descriptions[] = {Child(left, "ClassDescription")->GetComponent<engine::Text>(),
                                                Child(left, "SpeciesDescription")->GetComponent<engine::Text>()};
    engine::Ref<engine::CarouselView> carousel = view;
    engine::Ref<engine::RectTransform> middle[] = {left->rectTransform(), right->rectTransform(), turn->rectTransform()};
    layout->OnChange([bodyRect, descriptions, carousel, middle](bool compact, Vector2 room) {
        if (bodyRect) bodyRect->minimumSize = compact ? kCompactBodyRoom : UiKit::kReference;
        // A taller screen (a tablet's) centres the panels between the list and the filter row.
        if (compact)
            for (const engine::Ref<engine::RectTransform>& piece : middle)
                if (piece) piece->anchoredPosition.y = std::max(kCompactPanelY, kCompactListTop + (room.y - kCompactTopRow - kCompactListTop) * 0.5f);
        if (carousel) {
            // The cells as far apart as in the normal list, whatever the list's width.
            carousel->SetCellInterval(compact ? kNormalListInterval * 1240.f / std::max(1.f, room.x - 40.f) : kNormalListInterval);
            if (!carousel->isScrolling()) carousel->SetScrollPosition(carousel->scrollPosition());
        }
        for (const engine::Ref<engine::Text>& text : descriptions)
            if (text) text->SetFontSize(compact ? 14 : 16);
    });
}

}  // namespace

// The lambda captures nothing and makes a complete cell each time it runs, so cells share no
// widgets. The icon, name and class line are children of Face, not of the cell root, and
// CellHeroInfo keeps the references through which they can be filled later.
engine::Prefab HeroInfomationScene::HeroCell() {
    return engine::Prefab{"CellHeroInfo", [] {
                              GameObject* cell = GameObject::CreateUI("CellHeroInfo");
                              cell->rectTransform()->sizeDelta = {150.f, 150.f};
                              auto* c = cell->AddComponent<CellHeroInfo>();
                              // Face covers the whole 150 by 150 cell and has two uses: it is the
                              // graphic the button targets and also the background held in
                              // m_backgroundStatus. Anything that recolours one therefore
                              // recolours the other.
                              engine::Image* face = UiBuilder::Panel("Face", cell, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f}, UiBuilder::kPanelLight);
                              auto* button = face->gameObject()->AddComponent<engine::Button>();
                              button->SetTargetGraphic(face);
                              PressFeedback::Attach(button);
                              c->button = button;
                              c->m_backgroundStatus = face;
                              c->m_icon = UiBuilder::Panel("Icon", face->gameObject(), {0.5f, 1.f}, {0.f, -42.f}, {60.f, 60.f},
                                                           engine::Color::White(), "circle");
                              // Two lines each: the longest names ("Troll Berserker", "Warlock NightMare_Queen") wrap.
                              engine::Text* name = UiBuilder::Label("Name", face->gameObject(), {0.5f, 0.f}, {0.f, 54.f}, {146.f, 38.f}, "", 15);
                              name->SetBold(true);
                              c->m_heroName = name;
                              c->m_classSpecsName = UiBuilder::Label("ClassSpecs", face->gameObject(), {0.5f, 0.f}, {0.f, 18.f},
                                                                     {146.f, 28.f}, "", 11, UiBuilder::kMuted);
                              return cell;
                          }};
}

// Passes a plain function pointer, so there is no scene object to carry state. Build has to fetch
// what it needs from static sources such as FrontendScenes::Content().
void HeroInfomationScene::Register() { engine::SceneManager::Register(kName, &HeroInfomationScene::Build); }

void HeroInfomationScene::Build() {
    PresentationAssets::Install();  // icons and popup templates the screens use
    const GameContent* content = FrontendScenes::Content();
    FrontendArt::EnsureIcons();
    if (content && content->Heroes()) {
        FrontendArt::EnsureHeroIcons(*content->Heroes());
        // The models shown are the heroes' own templates; give them to records still without one.
        for (int i = 0; i < content->Heroes()->Count(); ++i)
            if (HeroConfig* config = content->Heroes()->GetDataByIndex(i)) HeroTemplates::AttachTo(*config);
    }

    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.f, 2.4f, -7.5f});
    camera->transform()->SetEulerAngles({12.f, 0.f, 0.f});
    camera->SetFieldOfView(40.f);
    camera->SetBackgroundColor(UiBuilder::kInk);
    // The stage shrinks the model to the open middle when a tall unit or a narrow screen would
    // reach the filter row or the panels; the holder under it keeps the scale table's scale.
    GameObject* stage = GameObject::Create("ModelStage");
    stage->transform()->SetPosition({0.f, 0.15f, 0.f});
    GameObject* holder = GameObject::Create("PosHero", stage->transform());
    holder->transform()->SetLocalScale(engine::Vector3(1.8f));
    // Facing the screen's right, as the pictures are drawn: the card shows its full width.
    holder->transform()->SetLocalEulerAngles({0.f, 90.f, 0.f});
    holder->AddComponent<TurntableModel>();

    GameObject* canvas = UiBuilder::Canvas("LibraryCanvas", 0);
    canvas->GetComponent<engine::Canvas>()->SetMinimumUnits(UiKit::kMatchMinimum);
    GameObject* root = UiBuilder::Full("LibraryHero", canvas);
    // Under a large interface scale the top row shrinks only as far as its buttons stay apart; the
    // panels, the model and the list need the reference frame's height between them.
    GameObject* top = UiBuilder::Fitted("TopRow", root, kTopRowRoom);
    GameObject* body = UiBuilder::Fitted("Body", root, UiKit::kReference);
    auto* lib = root->AddComponent<LibraryHero>();
    if (content) lib->m_heroFactory = content->Heroes();
    lib->m_posHero = holder;
    lib->m_scalerConfig = ScaleTable();
    // The open middle between the two panels turns the model under a sideways drag.
    // From under the filter row down to the list, centred on the screen's height like the
    // panels beside it, as the camera frames the model; the model is kept inside it.
    engine::Image* turn = UiBuilder::Panel("ModelTurn", body, {0.5f, 0.5f}, {25.f, 45.f}, {440.f, 440.f}, engine::Color(0.f, 0.f, 0.f, 0.f), "pixel");
    turn->gameObject()->AddComponent<DragRotateObject>()->SetTarget(holder->transform());
    stage->AddComponent<ModelAreaFit>()->SetArea(turn->rectTransform());

    // Top bar: back, the filters, artifacts.
    engine::Button* back = UiBuilder::Button("library.back", top, {0.f, 1.f}, {95.f, -40.f}, {150.f, 54.f}, "Back", UiBuilder::kPanelLight, 22);
    back->onClick.AddListener(lib, [lib] { lib->OnBackClicked(); });
    lib->m_allButton = Filter(top, "library.all", "All", -300.f);
    lib->m_rank1Button = Filter(top, "library.rank.1", "Rank 1", -150.f);
    lib->m_rank2Button = Filter(top, "library.rank.2", "Rank 2", 0.f);
    lib->m_rank3Button = Filter(top, "library.rank.3", "Rank 3", 150.f);
    lib->m_rank4Button = Filter(top, "library.rank.4", "Rank 4", 300.f);
    lib->m_allButton->GetComponent<engine::Button>()->onClick.AddListener(lib, [lib] { lib->OnAllClicked(); });
    engine::Ref<UIAnchorMoveY> ranks[] = {lib->m_rank1Button, lib->m_rank2Button, lib->m_rank3Button, lib->m_rank4Button};
    for (int r = 1; r <= 4; ++r)
        ranks[r - 1]->GetComponent<engine::Button>()->onClick.AddListener(lib, [lib, r] { lib->OnRankClicked(r); });
    engine::Button* artifact =
        UiBuilder::Button("library.artifact", top, {1.f, 1.f}, {-105.f, -40.f}, {170.f, 54.f}, "Artifacts", UiBuilder::kPanelLight, 22);
    artifact->onClick.AddListener(lib, [lib] { lib->OnArtifactClicked(); });
    lib->m_buttonArtifact = artifact->gameObject();

    // Left: who the hero is.
    GameObject* left = UiBuilder::Panel("Traits", body, {0.f, 0.5f}, {225.f, 70.f}, {410.f, 420.f}, UiBuilder::kPanel)->gameObject();
    engine::Text* name = UiBuilder::Label("Name", left, {0.5f, 1.f}, {0.f, -38.f}, {380.f, 50.f}, "", 36, UiBuilder::kAccent);
    name->SetBold(true);
    lib->m_textName = name;
    lib->m_iconClass = UiBuilder::Panel("ClassIcon", left, {0.f, 1.f}, {42.f, -100.f}, {48.f, 48.f}, engine::Color::White(), "");
    lib->m_className = UiBuilder::Label("ClassName", left, {0.f, 1.f}, {200.f, -100.f}, {240.f, 34.f}, "", 26, engine::Color::White(),
                                        engine::TextAnchor::MiddleLeft);
    lib->m_descriptionClass = UiBuilder::Label("ClassDescription", left, {0.5f, 1.f}, {0.f, -170.f}, {380.f, 90.f}, "", 16,
                                               UiBuilder::kMuted, engine::TextAnchor::UpperLeft);
    lib->m_iconSpecs = UiBuilder::Panel("SpeciesIcon", left, {0.f, 1.f}, {42.f, -250.f}, {48.f, 48.f}, engine::Color::White(), "");
    lib->m_specsName = UiBuilder::Label("SpeciesName", left, {0.f, 1.f}, {200.f, -250.f}, {240.f, 34.f}, "", 26, engine::Color::White(),
                                        engine::TextAnchor::MiddleLeft);
    lib->m_descriptionSpecs = UiBuilder::Label("SpeciesDescription", left, {0.5f, 1.f}, {0.f, -322.f}, {380.f, 100.f}, "", 16,
                                               UiBuilder::kMuted, engine::TextAnchor::UpperLeft);

    // Right: the stats of the shown level.
    GameObject* right = UiBuilder::Panel("Stats", body, {1.f, 0.5f}, {-200.f, 70.f}, {360.f, 420.f}, UiBuilder::kPanel)->gameObject();
    UiBuilder::Label("StatsTitle", right, {0.5f, 1.f}, {0.f, -38.f}, {320.f, 44.f}, "Stats", 30, UiBuilder::kAccent)->SetBold(true);
    GameObject* stars = UiBuilder::Box("Stars", right, {0.5f, 1.f}, {0.f, -92.f}, {150.f, 44.f});
    for (int i = 0; i < 3; ++i)
        UiBuilder::Panel("Star" + std::to_string(i + 1), stars, {0.5f, 0.5f}, {-48.f + 48.f * static_cast<float>(i), 0.f}, {40.f, 40.f},
                         UiBuilder::kAccent, "star");
    lib->m_stars = stars;
    lib->m_hp = UiBuilder::StatRow(right, "Hp", "Hit points", -150.f);
    lib->m_attack = UiBuilder::StatRow(right, "Attack", "Attack", -195.f);
    lib->m_armor = UiBuilder::StatRow(right, "Armor", "Armor", -240.f);
    lib->m_attackSpeed = UiBuilder::StatRow(right, "AttackSpeed", "Attack speed", -285.f);
    engine::Button* down = UiBuilder::Button("library.leveldown", right, {0.5f, 0.f}, {-80.f, 55.f}, {130.f, 58.f}, "Level -", UiBuilder::kPanelLight, 22);
    engine::Button* up = UiBuilder::Button("library.levelup", right, {0.5f, 0.f}, {80.f, 55.f}, {130.f, 58.f}, "Level +", UiBuilder::kAction, 22);
    down->onClick.AddListener(lib, [lib] { lib->OnPrevLevelClicked(); });
    up->onClick.AddListener(lib, [lib] { lib->OnNextLevelClicked(); });

    // Bottom: the list.
    GameObject* list = UiBuilder::Box("HeroList", body, {0.5f, 0.f}, {0.f, 100.f}, {1240.f, 170.f});
    list->AddComponent<engine::RectMask2D>();  // cells scrolled past the list's ends are cut there, not at the screen's edge
    auto* view = list->AddComponent<engine::CarouselView>();
    view->SetCellConsolePrefix("library.hero.");
    view->SetCellInterval(kNormalListInterval);
    view->SetCellFactory([](engine::Transform* parent) { return GameObject::Instantiate(HeroInfomationScene::HeroCell(), parent); });
    lib->m_scrollView = view;
    BuildCompactLayout(root, body, turn->gameObject(), left, right, view);

    lib->m_notify = UiBuilder::Notice(root, 320.f, 28);
}
