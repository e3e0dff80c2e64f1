/*
 * Runs one request through a small state machine: Start sends it, Update polls it each frame, and
 * the result leads either to the update panel or to the menu. Waiting is the only state in which
 * Update acts, so the outcome is decided once. The stored version document is replaced only by a
 * successfully parsed one, and the store button later reads its address from there.
 */
#include "frontend/VersionUpdate.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/SceneLoader.h"

namespace {
constexpr float kPanelFadeDuration = 0.5f;
constexpr const char* kMainMenu = "MainMenu";
}  // namespace

void VersionUpdate::Start() {
    if (m_appVersion.empty()) m_appVersion = engine::Application::version();
    engine::Log::Info("App version: {}", m_appVersion);
    engine::Log::Info("Engine version: {}", engine::Application::engineVersion());
    engine::Log::Info("{}", m_gameVersion.ToJson());
    // The panel starts transparent so that ShowUpdatePanel can fade it in from zero.
    if (m_canvasGroup) m_canvasGroup->SetAlpha(0.f);
    _state = State::Waiting;
    // The worker thread has its own 10 s limit; this one is ours, so a slow server never holds
    // the player longer than m_timeout whatever the client does.
    _deadline = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(m_timeout));
    // The deadline is set before the request goes out, so sending counts towards the wait.
    _request = engine::Http::Get(m_url);
}

void VersionUpdate::Update() {
    if (_state != State::Waiting || !_request) return;
    // A finished request is looked at before the deadline, so an answer that is ready on the same
    // frame as the time-out still counts.
    if (_request->isDone()) {
        // Moving the request out empties the member, so no later frame handles it again, while the
        // local pointer keeps the response alive during the call.
        auto request = std::move(_request);
        OnResponse(request->response());
        return;
    }
    if (std::chrono::steady_clock::now() >= _deadline) {
        // A late answer is dropped with the request.
        _request.reset();
        engine::Log::Info("Error .. no answer from '{}' within {} s", m_url, m_timeout);
        MainMenuLoader();
    }
}

void VersionUpdate::OnResponse(const engine::HttpResponse& response) {
    if (!response.ok) {
        engine::Log::Info("Error .. {}", response.error);
        return MainMenuLoader();
    }
    engine::Log::Info("Json: {}", response.body);
    std::string error;
    std::optional<GameVersion> parsed = GameVersion::FromJson(response.body, &error);
    if (parsed) m_gameVersion = *parsed;
    else engine::Log::Info("Error .. version document from '{}': {}", m_url, error);
    // The comparison comes after the copy and needs a parsed document, so the version built into
    // the component can never bring up the panel.
    if (parsed && GameVersion::IsNewer(m_appVersion, m_gameVersion.version)) {
        engine::Log::Info("Enter here");
        return ShowUpdatePanel();
    }
    MainMenuLoader();
}

void VersionUpdate::ShowUpdatePanel() {
    _state = State::UpdateShown;
    // Without a panel the state still stays at UpdateShown, and the menu is not loaded from here.
    if (!m_canvasGroup) return;
    engine::CanvasGroup* group = m_canvasGroup.Get();
    group->gameObject()->SetActive(true);
    engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f, kPanelFadeDuration)
        .SetUpdate(true);
}

void VersionUpdate::MainMenuLoader() {
    engine::Log::Info("MainMenu loader");
    _state = State::MenuLoading;
    SceneLoader::Instance()->FakeLoader(kMainMenu);
}

void VersionUpdate::OnUpdateClicked() {
    // OpenURL refuses anything but an absolute http(s) address and never goes through a shell.
    if (!engine::Application::OpenURL(m_gameVersion.urlAndroid))
        engine::Log::Warn("VersionUpdate: store address '{}' not opened", m_gameVersion.urlAndroid);
}
