#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"
#include "frontend/GameVersion.h"

namespace engine {
class CanvasGroup;
}

/// The start-up version gate: fetches the version document once and either stops on the update
/// panel (the document names a newer integer version than the app's) or loads the main menu
/// through the fake loader. Every failure (no answer within the time-out, an error, a body that
/// is not a version object, a version that is not an integer) lets the player through.
class VersionUpdate : public engine::Behaviour {
public:
    enum class State { Idle, Waiting, UpdateShown, MenuLoading };

    std::string m_url;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    GameVersion m_gameVersion;
    /// Wall-clock seconds to wait for the document before giving up.
    float m_timeout = static_cast<float>(engine::Http::kTimeoutSeconds);
    /// The app's own version text; empty means the application's.
    std::string m_appVersion;

    void MainMenuLoader();
    /// Opens the document's store page; only http and https addresses are opened.
    void OnUpdateClicked();

    State CurrentState() const { return _state; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnResponse(const engine::HttpResponse& response);
    void ShowUpdatePanel();

    State _state = State::Idle;
    std::shared_ptr<engine::HttpRequest> _request;
    std::chrono::steady_clock::time_point _deadline;
};
