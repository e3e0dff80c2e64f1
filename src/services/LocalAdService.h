#pragma once
#include <memory>
#include <vector>

#include "services/AdService.h"

/// The built-in test advert service. Readiness, outcome, length and skip time come from the
/// settings ads.ready, ads.outcome, ads.seconds and ads.skipAfter at the time of each call.
/// Initialisation completes on the next frame. With an overlay installed the advert shows and the
/// viewer decides: it finishes at the end of its count-down, or is skipped from ads.skipAfter on;
/// the outcome "skipped" plays a viewer who skips as soon as Skip is offered. Without an overlay
/// the set outcome arrives after ads.seconds of real time. Both are counted on the frame loop.
class LocalAdService final : public IAdService, public std::enable_shared_from_this<LocalAdService> {
public:
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsReady() const override;
    bool IsShowing() const override { return _showing; }
    void Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) override;

    /// The windowed overlay (null: headless behaviour). Shared by every local service.
    static void SetOverlay(std::shared_ptr<AdOverlay> overlay);
    static AdOverlay* Overlay();

    const std::string& gameId() const { return _gameId; }
    bool testMode() const { return _testMode; }

private:
    void Deliver(ShowResult result);
    static void Tick();
    bool _initializing = false;
    bool _initialized = false;
    bool _showing = false;
    bool _timed = false;
    float _remaining = 0.f;
    ShowResult _pendingResult = ShowResult::Finished;
    std::string _gameId;
    bool _testMode = false;
    std::function<void(ShowResult)> _callback;
};
