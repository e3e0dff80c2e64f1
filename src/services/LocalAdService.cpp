/*
 * Runs test adverts that end in Deliver, either from the overlay's callbacks or from a countdown
 * that Tick advances on the frame loop. Show picks the path from the outcome setting and the
 * presence of an overlay; a failed outcome is counted down even when there is one. The overlay,
 * the countdown list and the hook flag are shared by all instances. Services are referenced
 * weakly, so they must be owned by a shared_ptr, and a destroyed one simply drops out.
 */
#include "services/LocalAdService.h"

#include <algorithm>

#include "engine/app/MainThread.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "services/GameSettings.h"

namespace {
std::shared_ptr<AdOverlay> overlay;
std::vector<std::weak_ptr<LocalAdService>> timedShows;  // adverts counting down headless
bool hooked = false;

ShowResult OutcomeSetting() {
    std::string o = GameSettings::Get().GetString(GameSettings::kAdsOutcome);
    if (o == "skipped") return ShowResult::Skipped;
    if (o == "failed") return ShowResult::Failed;
    return ShowResult::Finished;
}
}  // namespace

void LocalAdService::SetOverlay(std::shared_ptr<AdOverlay> o) { overlay = std::move(o); }
AdOverlay* LocalAdService::Overlay() { return overlay.get(); }

void LocalAdService::Initialize(const std::string& gameId, bool testMode) {
    // Repeated calls change nothing: the first game id and test mode stay.
    if (_initializing || _initialized) return;
    _initializing = true;
    _gameId = gameId;
    _testMode = testMode;
    engine::MainThread::Install();
    // Like a real SDK, the service is usable only from a later frame.
    engine::MainThread::Post([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->_initializing = false;
            self->_initialized = true;
        }
    });
}

bool LocalAdService::IsReady() const { return _initialized && GameSettings::Get().GetBool(GameSettings::kAdsReady); }

void LocalAdService::Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) {
    (void)placementId;
    if (_showing) {
        engine::Log::Warn("An advert is already showing; the new request is ignored");
        return;
    }
    _showing = true;
    // Stored only after the check above, so an ignored request cannot replace the running advert's
    // callback; its own callback is not called.
    _callback = std::move(resultCallback);
    ShowResult outcome = OutcomeSetting();
    const auto& settings = GameSettings::Get();
    float seconds = settings.GetFloat(GameSettings::kAdsSeconds);
    // The skip time never exceeds the length: 5 with an advert of 3 seconds becomes 3.
    float skipAfter = std::min(settings.GetFloat(GameSettings::kAdsSkipAfter), seconds);
    _pendingResult = outcome;
    _remaining = seconds;
    if (overlay && outcome != ShowResult::Failed) {
        std::weak_ptr<LocalAdService> weak = weak_from_this();
        overlay->Show(
            seconds, skipAfter, [weak] { if (auto s = weak.lock()) s->Deliver(ShowResult::Finished); },
            [weak] { if (auto s = weak.lock()) s->Deliver(ShowResult::Skipped); });
        // The overlay ends a watched advert itself; only a scripted skip is timed here.
        if (outcome != ShowResult::Skipped) return;
        // With a length of 3 and a skip time of 1, the countdown delivers Skipped after one
        // second, unless the overlay has reported a result before that.
        _remaining = skipAfter;
    }
    _timed = true;
    timedShows.push_back(weak_from_this());
    if (!hooked) {
        // The hook is added once per process and serves every instance through the shared list.
        hooked = true;
        engine::World::AddHook(engine::World::Stage::Tweens, [] { Tick(); });
    }
}

void LocalAdService::Tick() {
    std::vector<std::shared_ptr<LocalAdService>> due;
    std::erase_if(timedShows, [&](const std::weak_ptr<LocalAdService>& w) {
        auto s = w.lock();
        // An entry goes when its service is destroyed or when Deliver has already cleared _timed,
        // as after an early skip in the overlay.
        if (!s || !s->_timed) return true;
        s->_remaining -= engine::Time::unscaledDeltaTime();
        if (s->_remaining > 0.f) return false;
        due.push_back(s);
        return true;
    });
    // Results are delivered after the pass over the list, because a callback may call Show, which
    // appends to timedShows and would disturb a running erase_if.
    for (auto& s : due) s->Deliver(s->_pendingResult);
}

void LocalAdService::Deliver(ShowResult result) {
    if (!_showing) return;  // one result per advert, whatever calls twice
    _showing = false;
    _timed = false;
    if (overlay) overlay->Hide();
    // The callback is moved out and _showing is already false before it runs, so it can start the
    // next advert, and the callback stored by that Show is not cleared afterwards.
    auto cb = std::move(_callback);
    _callback = nullptr;
    if (cb) cb(result);
}
