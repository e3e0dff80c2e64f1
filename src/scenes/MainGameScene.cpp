#include "scenes/MainGameScene.h"

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "match/MainGame.h"
#include "match/Manager.h"
#include "scenes/BoardTemplates.h"
#include "scenes/HeroTemplates.h"
#include "scenes/ShopLayout.h"
#include "scenes/MatchHud.h"
#include "ui/UITopHud.h"

namespace {
MainGameScene::Content& Stored() {
    static MainGameScene::Content content;
    return content;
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

    auto* cameraGo = GameObject::Create("Main Camera");
    cameraGo->transform()->SetPosition(kCameraPosition);
    cameraGo->transform()->SetEulerAngles({45.f, 0.f, 0.f});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    // Frame the whole board, the bench row in front of it and the crystal beside it in 16:9.
    camera->FrameBoard(kCells, kEdgeDistance, kBenchPosition.z, kCrystalPosition);

    auto* manager = GameObject::Create("Manager")->AddComponent<Manager>();
    manager->SetHeroFactory(content.heroFactory);

    // The battle manager outlives the scene; it only needs this match's table before Init.
    BattleManager::Instance()->SetExpConfig(content.expConfig);

    auto* boardGo = GameObject::Create("Board");
    boardGo->transform()->SetPosition(kBoardPosition);
    auto* board = boardGo->AddComponent<BoardManager>();
    board->SetCell(kCells);
    board->SetEdgeDistance(kEdgeDistance);
    board->SetCellTemplates(BoardTemplates::CellPoint(), BoardTemplates::CellPoint2());
    board->SetDefaultMatchData(content.defaultMatchData);

    // The bench, the markers, the shop and the sell popup; the shop listens to the phase first.
    ShopLayout::Build(kBenchPosition, camera);

    if (GameObject* crystal = GameObject::Instantiate(HeroTemplates::Crystal())) crystal->transform()->SetPosition(kCrystalPosition);

    auto* mainGame = GameObject::Create("MainGame")->AddComponent<MainGame>();
    mainGame->SetCamera(camera);

    auto* hud = GameObject::CreateUI("UITopHud")->AddComponent<UITopHud>();
    hud->SetTimeConfig(content.timeConfig);
    MatchHud::Build(hud);
}
