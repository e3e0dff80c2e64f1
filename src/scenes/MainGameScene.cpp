#include "scenes/MainGameScene.h"

#include <vector>

#include "scenes/PresentationAssets.h"

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/BackdropRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "frontend/ChangeBackgroundGame.h"
#include "frontend/FrontendArt.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "match/GameManager.h"
#include "match/MainGame.h"
#include "match/MatchRecorder.h"
#include "match/ReplayPlayer.h"
#include "match/Manager.h"
#include "scenes/AdvertScreen.h"
#include "scenes/ArtTemplates.h"
#include "scenes/BoardTemplates.h"
#include "scenes/HeroTemplates.h"
#include "scenes/ShopLayout.h"
#include "scenes/MatchHud.h"
#include "presentation/BackgroundScaler.h"
#include "heroes/Configs.h"
#include "presentation/BoardCameraFraming.h"
#include "presentation/CameraHelper.h"
#include "economy/UIRandomHero.h"
#include "economy/UISellPopup.h"
#include "ui/TraitIconGroup.h"
#include "ui/UITopHud.h"

namespace {
MainGameScene::Content& Stored() {
    static MainGameScene::Content content;
    return content;
}

/// Far behind the board and everything standing on it; the scaler makes any distance fill the view.
constexpr float kBackgroundDistance = 60.f;

/// The match background: a picture hung in front of the camera, facing it, drawn before the
/// world. It starts as the scene's own and becomes the selected map's.
void BuildBackground(engine::Camera* camera) {
    FrontendArt::EnsureMatchBackdrop();
    if (const auto& chapter = GameManager::levelSelected.chapter) FrontendArt::EnsureBackground(*chapter);
    engine::GameObject* go = engine::GameObject::Create("Background", camera->transform());
    go->transform()->SetLocalPosition({0.f, 0.f, kBackgroundDistance});
    auto* renderer = go->AddComponent<engine::BackdropRenderer>();
    renderer->SetSprite(engine::SpriteAtlas::Get(FrontendArt::kMatchBackdrop));
    // Held back a little, so the board, the tokens and the bar read first.
    renderer->SetColor(engine::Color(0.8f, 0.8f, 0.84f, 1.f));
    auto* scaler = go->AddComponent<BackgroundScaler>();
    scaler->_camera = camera;
    auto* change = go->AddComponent<ChangeBackgroundGame>();
    change->m_renderer = renderer;
    change->m_scaler = scaler;
}
}  // namespace

void MainGameScene::SetContent(Content content) {
    if (content.heroFactory)
        for (int i = 0; i < content.heroFactory->Count(); ++i)
            if (HeroConfig* config = content.heroFactory->GetDataByIndex(i)) {
                HeroTemplates::AttachTo(*config);
                ShopLayout::AttachTo(*config);
            }
    Stored() = std::move(content);
}
const MainGameScene::Content& MainGameScene::GetContent() { return Stored(); }

void MainGameScene::Register() { engine::SceneManager::Register(kName, &MainGameScene::Build); }

void MainGameScene::Build() {
    using engine::GameObject;
    const Content& content = Stored();
    // Before anything of the match draws a random number: a replay puts its sources back, a
    // recording notes them.
    ReplayPlayer::OnMatchBuilding();
    MatchRecorder::OnMatchBuilding();

    auto* cameraGo = GameObject::Create("Main Camera");
    cameraGo->transform()->SetPosition(kCameraPosition);
    cameraGo->transform()->SetEulerAngles({45.f, 0.f, 0.f});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetFieldOfView(Configs::ViewCamera);
    // Tablet shapes get the wider lens at start-up; the framing then fits the board through
    // whichever lens the camera has, on its first pass and on every resize.
    cameraGo->AddComponent<CameraHelper>()->_camera = camera;
    auto* framing = cameraGo->AddComponent<BoardCameraFraming>();
    framing->_camera = camera;
    framing->m_cells = kCells;
    framing->m_edge = kEdgeDistance;
    framing->m_benchZ = kBenchPosition.z;
    framing->m_crystal = kCrystalPosition;
    framing->m_insets = kFramingInsets;
    BuildBackground(camera);
    // The in-match hero list shows the same portraits as the library.
    if (content.heroFactory) FrontendArt::EnsureHeroIcons(*content.heroFactory);

    auto* manager = GameObject::Create("Manager")->AddComponent<Manager>();
    manager->SetPrefabsFactory(PresentationAssets::Prefabs());
    manager->SetHeroFactory(content.heroFactory);
    manager->SetSpriteFactory(PresentationAssets::Sprites());
    manager->SetEffectFactory(PresentationAssets::Effects());

    // Both of the match's adverts (the free re-roll, every fifth round) play on this screen.
    AdvertScreen::Install();

    // The battle manager outlives the scene; it only needs this match's table before Init.
    BattleManager::Instance()->SetExpConfig(content.expConfig);

    auto* boardGo = GameObject::Create("Board");
    boardGo->transform()->SetPosition(kBoardPosition);
    auto* board = boardGo->AddComponent<BoardManager>();
    board->SetCell(kCells);
    board->SetEdgeDistance(kEdgeDistance);
    const auto& chapter = GameManager::levelSelected.chapter;
    const bool painted = chapter && ArtTemplates::AddTerrain(kBoardPosition, chapter->Id(), kCells, static_cast<int>(kEdgeDistance));
    board->SetCellTemplates(BoardTemplates::CellPoint(painted), BoardTemplates::CellPoint2(painted));
    board->SetDefaultMatchData(content.defaultMatchData);

    // The bench, the markers, the shop and the sell popup; the shop listens to the phase first.
    UIRandomHero* shop = ShopLayout::Build(kBenchPosition, camera, painted);
    // Frame the whole board, the bench row in front of it and the crystal beside it in the room
    // the interface leaves, the open shop included, so the bench and the player's rows can be
    // touched while buying; now and whenever the window changes shape.
    framing->m_canvas = shop->GetComponentInParent<engine::Canvas>();
    framing->Frame();

    if (GameObject* crystal = GameObject::Instantiate(HeroTemplates::Crystal())) crystal->transform()->SetPosition(kCrystalPosition);

    auto* mainGame = GameObject::Create("MainGame")->AddComponent<MainGame>();
    mainGame->SetCamera(camera);

    auto* hud = GameObject::CreateUI("UITopHud")->AddComponent<UITopHud>();
    hud->SetTimeConfig(content.timeConfig);
    MatchHud::Build(hud);
    // The trait bar's columns end above the open shop, and within the sell popup over them, and
    // go on beside themselves.
    std::vector<TraitIconGroup*> traitBar{engine::FindObjectOfType<SpeciesGroupUI>(), engine::FindObjectOfType<ClassGroupUI>()};
    engine::Transform* strip = shop->rootSlotHero ? shop->rootSlotHero->Find("Back") : nullptr;
    UISellPopup* sell = engine::FindObjectOfType<UISellPopup>();
    for (TraitIconGroup* group : traitBar) {
        if (!group) continue;
        if (strip) group->KeepAbove(strip->gameObject()->rectTransform());
        if (sell) group->KeepUnder(sell->rootPanel.Get());
    }
    UITopHud::Layout layout = hud->GetLayout();
    layout.panelRandomHero = shop;
    hud->SetLayout(layout);
}
