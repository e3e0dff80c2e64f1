#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "match/Singleton.h"
#include "services/AdService.h"
#include "services/StateAd.h"

/// The advert ids per platform; only androidId is used.
struct AdsId {
    std::string androidId;
    std::string iosId;
};

/// The service's show options: they carry the result callback.
struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

/// The game's one contact with the rewarded video advert service. Every advert's outcome reaches
/// every listener of the three lists, whoever asked for the advert.
class VideoAds : public Singleton<VideoAds> {
public:
    AdsId m_AdsId;
    ShowOptions m_Options;
    engine::Event<> onFinished;
    engine::Event<> onSkipped;
    engine::Event<> onFailed;
    bool testMode = true;

    /// Initialises the advert service with m_AdsId.androidId and the test flag.
    void Init(bool testmode);
    /// NOT_VAILABLE when no advert is ready (nothing shown, no list called); else SHOWING.
    StateAd ShowAd();
    void ResultCallback(ShowResult result);

    /// The advert service in use (the local test service unless one was set).
    static IAdService& Service();
    static void SetService(std::shared_ptr<IAdService> service);

protected:
    /// Takes the ids and the test flag from the settings when the layout left them empty.
    void Awake() override;
    void Start() override { Init(testMode); }
    void OnDestroy() override;
};
