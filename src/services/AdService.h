#pragma once
#include <functional>
#include <string>

/// How a shown advert ended.
enum class ShowResult { Finished, Skipped, Failed };

/// The rewarded video advert service as the game uses it. A mobile SDK adapter implements the
/// same interface. The result callback of a shown advert runs exactly once, on the main thread.
class IAdService {
public:
    virtual ~IAdService() = default;
    /// Starts initialisation; it may finish later (IsInitialized turns true).
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) = 0;
};

/// The full-screen "Rewarded video" overlay of the local test service: a count-down of `seconds`
/// and a Skip button offered once `skipAfter` seconds have passed. The interface implements it;
/// without one the test service reports its set outcome on its own.
class AdOverlay {
public:
    virtual ~AdOverlay() = default;
    /// Shows the overlay; exactly one of the two callbacks is to be called, on the main thread:
    /// onFinished when the count-down ends, onSkipped when the viewer skips.
    virtual void Show(float seconds, float skipAfter, std::function<void()> onFinished, std::function<void()> onSkipped) = 0;
    virtual void Hide() = 0;
};
