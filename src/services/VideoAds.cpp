/*
 * Connects the game to a replaceable advert service and turns each outcome into one of three
 * events. Awake takes ids and test flag from the settings, Start initialises the service, and
 * ShowAd initialises it again if needed before asking for an advert. The service slot is shared by
 * the process and outlives any one VideoAds object.
 */
#include "services/VideoAds.h"

#include "services/GameSettings.h"
#include "services/LocalAdService.h"

namespace {
std::shared_ptr<IAdService>& ServiceSlot() {
    static std::shared_ptr<IAdService> service = std::make_shared<LocalAdService>();
    return service;
}
}  // namespace

IAdService& VideoAds::Service() { return *ServiceSlot(); }

void VideoAds::SetService(std::shared_ptr<IAdService> service) {
    // Null puts the local service back, so the slot is never empty. The old service may be
    // destroyed here, so do not keep a reference from Service() across this call.
    ServiceSlot() = service ? std::move(service) : std::make_shared<LocalAdService>();
}

void VideoAds::Awake() {
    Singleton<VideoAds>::Awake();
    if (!IsAlive()) return;
    auto& s = GameSettings::Get();
    if (m_AdsId.androidId.empty()) m_AdsId.androidId = s.GetString(GameSettings::kAdsAndroidId);
    if (m_AdsId.iosId.empty()) m_AdsId.iosId = s.GetString(GameSettings::kAdsIosId);
    // Unlike the ids, the flag is overwritten every time.
    testMode = s.GetBool(GameSettings::kAdsTestMode);
}

void VideoAds::Init(bool testmode) { Service().Initialize(m_AdsId.androidId, testmode); }

StateAd VideoAds::ShowAd() {
    IAdService& service = Service();
    if (!service.IsInitialized()) Init(testMode);
    // The callback holds a weak handle: an outcome arriving after this object is gone is dropped.
    m_Options.resultCallback = [self = engine::Ref<VideoAds>(this)](ShowResult result) {
        if (VideoAds* ads = self.Get()) ads->ResultCallback(result);
    };
    if (!service.IsReady()) return StateAd::NOT_VAILABLE;
    // While an advert is running no second one is started, yet the answer is still SHOWING.
    if (!service.IsShowing()) service.Show("", m_Options.resultCallback);
    return StateAd::SHOWING;
}

void VideoAds::ResultCallback(ShowResult result) {
    switch (result) {
        case ShowResult::Finished: onFinished.Raise(); break;
        case ShowResult::Skipped: onSkipped.Raise(); break;
        case ShowResult::Failed: onFailed.Raise(); break;
    }
    m_Options.resultCallback = nullptr;
}

void VideoAds::OnDestroy() {
    Singleton<VideoAds>::OnDestroy();
    m_Options.resultCallback = nullptr;
}
