/*
 * Builds the start-up scene: the services first, then the title screen, then the hidden update
 * panel and the gate that controls it. Register only hands Build to the scene manager under the
 * scene's name. The gate comes last because it needs the panel's canvas group, and the Update
 * button's handler needs the gate.
 */
#include "scenes/BootScene.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/SceneLoader.h"
#include "frontend/UiBuilder.h"
#include "scenes/PresentationAssets.h"
#include "frontend/VersionUpdate.h"
#include "services/CloudUploader.h"
#include "services/GameSettings.h"
#include "services/PrimaryAnalytics.h"
#include "services/SoundManager.h"
#include "services/VideoAds.h"

void BootScene::Register() { engine::SceneManager::Register(kName, &BootScene::Build); }

void BootScene::StartServices() {
    using engine::GameObject;
    // They keep running from here on; a second call's copies remove themselves.
    GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    GameObject::Create("VideoAds")->AddComponent<VideoAds>();
    // Analytics and uploader share one object, so they live and go together.
    GameObject* cloud = GameObject::Create("CloudUploader");
    cloud->AddComponent<PrimaryAnalytics>();
    cloud->AddComponent<CloudUploader>();
}

void BootScene::Build() {
    PresentationAssets::Install();  // icons and popup templates the screens use
    using engine::GameObject;
    StartServices();

    GameObject* canvas = UiBuilder::Canvas("BootCanvas", 0);
    UiBuilder::Cover("Background", canvas, UiBuilder::kInk);
    UiBuilder::Label("Logo", canvas, {0.5f, 0.5f}, {0.f, 120.f}, {1000.f, 110.f}, "Crystal Tactics", 84, UiBuilder::kAccent)
        ->SetBold(true);
    UiBuilder::Label("Tagline", canvas, {0.5f, 0.5f}, {0.f, 40.f}, {1000.f, 40.f}, "Build your army. Guard the crystal.", 28,
                     UiBuilder::kMuted);
    std::string version = "v";
    // A version name of 1.2.0 is shown as v1.2.0.
    version += engine::Application::versionName();
    UiBuilder::Label("Version", canvas, {1.f, 0.f}, {-140.f, 30.f}, {260.f, 30.f}, version, 20, UiBuilder::kMuted,
                     engine::TextAnchor::MiddleRight);

    // The update panel: hidden until the gate finds a newer version; then it stays.
    GameObject* panel = UiBuilder::Full("UpdatePanel", canvas);
    // One group over the whole panel lets a single alpha value fade the dimming, the box and its
    // contents together.
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // The panel starts transparent as well as inactive, so activating it shows nothing until the
    // alpha is raised too.
    group->SetAlpha(0.f);
    UiBuilder::Cover("Dim", panel, engine::Color::Black().WithAlpha(0.7f));
    engine::GameObject* box =
        UiBuilder::Panel("Box", panel, {0.5f, 0.5f}, {0.f, -10.f}, {640.f, 340.f}, UiBuilder::kPanel)->gameObject();
    UiBuilder::Label("Title", box, {0.5f, 1.f}, {0.f, -60.f}, {580.f, 60.f}, "Update available", 42, UiBuilder::kAccent)
        ->SetBold(true);
    UiBuilder::Label("Message", box, {0.5f, 0.5f}, {0.f, 10.f}, {560.f, 90.f},
                     "A new version of Crystal Tactics is ready. Update to keep playing.", 26);
    engine::Button* open =
        UiBuilder::Button("update.open", box, {0.5f, 0.f}, {0.f, 70.f}, {260.f, 72.f}, "Update", UiBuilder::kAction, 30);
    // Switched off only after all its children are built and wired.
    panel->SetActive(false);

    auto* gate = GameObject::Create("VersionUpdate")->AddComponent<VersionUpdate>();
    // These fields are set after AddComponent returns, so anything the gate runs during that call
    // does not see them yet.
    gate->m_url = GameSettings::VersionDocumentUrl();
    gate->m_canvasGroup = group;
    // The handler holds the gate as a plain pointer, so it is valid only while the gate lives; the
    // gate is also passed as the listener's first argument.
    open->onClick.AddListener(gate, [gate] { gate->OnUpdateClicked(); });
}
