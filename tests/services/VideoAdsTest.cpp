/*
 * Drives the advert wrapper together with the local advert service, from the request to the result
 * that listeners receive. ShowAd answers at once with a state, and the outcome arrives in a later
 * frame through the finished, skipped or failed list. The outcome, duration and readiness come
 * from the game settings. Without an overlay the service decides by time; with one, the overlay's
 * callbacks can decide. Initialisation needs frames to run, so most tests step the world before
 * asking for an advert.
 */
#include "services/VideoAds.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/LocalAdService.h"
#include "services/ServiceFixture.h"

using engine::World;

namespace {
/// A listener on the three advert lists, counting calls.
class AdListener : public engine::Behaviour {
public:
    int finished = 0, skipped = 0, failed = 0;
    void OnFinished() { ++finished; }
    void OnSkipped() { ++skipped; }
    void OnFailed() { ++failed; }
    void Listen(VideoAds* ads) {
        ads->onFinished.Add(this, &AdListener::OnFinished);
        ads->onSkipped.Add(this, &AdListener::OnSkipped);
        ads->onFailed.Add(this, &AdListener::OnFailed);
    }
    int total() const { return finished + skipped + failed; }
};

// Stands in for the advert screen: it draws nothing and keeps the two callbacks, so a test can act
// as the player by calling finish or skip. The -1 values show that Show has not been called.
class FakeOverlay : public AdOverlay {
public:
    float seconds = -1, skipAfter = -1;
    int hides = 0;
    std::function<void()> finish, skip;
    void Show(float s, float skipTime, std::function<void()> onFinished, std::function<void()> onSkipped) override {
        seconds = s;
        skipAfter = skipTime;
        finish = std::move(onFinished);
        skip = std::move(onSkipped);
    }
    void Hide() override { ++hides; }
};

class VideoAdsTest : public ct::test::ServiceFixture {
protected:
    void SetUp() override {
        // The base set-up goes first because it resets the settings; the short duration set below
        // would otherwise be lost.
        ServiceFixture::SetUp();
        service = std::make_shared<LocalAdService>();
        VideoAds::SetService(service);
        LocalAdService::SetOverlay(nullptr);
        ASSERT_EQ(GameSettings::Set(GameSettings::kAdsSeconds, "0.5"), "");
    }
    // The overlay and service are held in static places, so they are released here to keep them
    // from reaching the next test.
    void TearDown() override {
        LocalAdService::SetOverlay(nullptr);
        VideoAds::SetService(nullptr);
        ServiceFixture::TearDown();
    }
    AdListener* NewListener(VideoAds* ads) {
        auto* l = engine::GameObject::Create("Listener")->AddComponent<AdListener>();
        l->Listen(ads);
        return l;
    }
    static void Run(float seconds) { World::RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    std::shared_ptr<LocalAdService> service;
};
}  // namespace

TEST_F(VideoAdsTest, ShowBeforeInitialisationStartsItAndReportsNotAvailable) {
    VideoAds* ads = VideoAds::Instance();  // created on demand: Start has not run yet
    AdListener* l = NewListener(ads);
    // This first request finds the service uninitialised. It starts the initialisation, which ends
    // one frame later, and reports that no advert is available; the caller has to ask again.
    EXPECT_EQ(ads->ShowAd(), StateAd::NOT_VAILABLE);
    EXPECT_FALSE(service->IsShowing());
    EXPECT_EQ(service->gameId(), "Rewarded_Android") << "the advert id comes from the settings";
    EXPECT_TRUE(service->testMode());
    World::RunFrame();
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(ads->ShowAd(), StateAd::SHOWING);
    Run(1.f);
    EXPECT_EQ(l->finished, 1);
    EXPECT_EQ(l->total(), 1);
    // An empty callback makes sure a finished advert leaves nothing behind that could be called a
    // second time.
    EXPECT_FALSE(ads->m_Options.resultCallback) << "the callback is removed after the result";
}

TEST_F(VideoAdsTest, EachOutcomeReachesEveryListenerOnceAfterTheSetTime) {
    struct Case {
        const char* outcome;
        int finished, skipped, failed;
    } cases[] = {{"finished", 1, 0, 0}, {"skipped", 0, 1, 0}, {"failed", 0, 0, 1}};
    VideoAds* ads = VideoAds::Instance();
    World::RunFrames(2);  // Start asks for initialisation; it completes a frame later
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        ASSERT_EQ(GameSettings::Set(GameSettings::kAdsOutcome, c.outcome), "");
        AdListener* a = NewListener(ads);
        // Two listeners show that the result goes to the whole list and not just to the first or
        // last one added.
        AdListener* b = NewListener(ads);
        ASSERT_EQ(ads->ShowAd(), StateAd::SHOWING);
        // The advert lasts 0.5 s: nothing may arrive after 24 frames (0.4 s), and the result must
        // be there after 36 (0.6 s).
        Run(0.4f);
        EXPECT_EQ(a->total(), 0) << "not before ads.seconds of real time";
        Run(0.2f);
        for (AdListener* l : {a, b}) {
            EXPECT_EQ(l->finished, c.finished);
            EXPECT_EQ(l->skipped, c.skipped);
            EXPECT_EQ(l->failed, c.failed);
        }
        // The wrapper lives through all the rows, so each row's listeners are removed and the next
        // row counts from zero with new ones.
        engine::Object::Destroy(a->gameObject());
        engine::Object::Destroy(b->gameObject());
    }
}

TEST_F(VideoAdsTest, ShowingWhileAnAdvertShowsStartsNoSecond) {
    VideoAds* ads = VideoAds::Instance();
    World::RunFrames(2);  // Start asks for initialisation; it completes a frame later
    AdListener* l = NewListener(ads);
    ASSERT_EQ(ads->ShowAd(), StateAd::SHOWING);
    Run(0.2f);
    // The second request gets the same answer as the first, so only the count of results shows
    // that no new advert began. The 2 s that follow would be enough for a second one to finish.
    EXPECT_EQ(ads->ShowAd(), StateAd::SHOWING);
    Run(2.f);
    EXPECT_EQ(l->finished, 1);
}

TEST_F(VideoAdsTest, NotReadyShowsNothing) {
    ASSERT_EQ(GameSettings::Set(GameSettings::kAdsReady, "false"), "");
    VideoAds* ads = VideoAds::Instance();
    World::RunFrames(2);  // Start asks for initialisation; it completes a frame later
    AdListener* l = NewListener(ads);
    // Here waiting for initialisation does not help: the setting keeps the service unready, and a
    // refused request must send no result either.
    EXPECT_EQ(ads->ShowAd(), StateAd::NOT_VAILABLE);
    Run(1.f);
    EXPECT_EQ(l->total(), 0);
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(VideoAdsTest, OverlayDecidesTheOutcomeAndOnlyOneResultCounts) {
    auto overlay = std::make_shared<FakeOverlay>();
    LocalAdService::SetOverlay(overlay);
    VideoAds* ads = VideoAds::Instance();
    World::RunFrames(2);  // Start asks for initialisation; it completes a frame later
    AdListener* l = NewListener(ads);
    ASSERT_EQ(ads->ShowAd(), StateAd::SHOWING);
    EXPECT_FLOAT_EQ(overlay->seconds, 0.5f);
    // The time until skipping is offered is cut to the advert's length, here 0.5 s.
    EXPECT_FLOAT_EQ(overlay->skipAfter, 0.5f) << "never later than the advert's end";
    Run(2.f);
    EXPECT_EQ(l->total(), 0) << "with an overlay the player decides";
    overlay->skip();
    // The first callback settles the advert, so this second one must add no result and must not
    // hide the overlay again.
    overlay->finish();
    EXPECT_EQ(l->skipped, 1);
    EXPECT_EQ(l->total(), 1);
    EXPECT_EQ(overlay->hides, 1);

    // A failing service shows no overlay and fails after the set time.
    ASSERT_EQ(GameSettings::Set(GameSettings::kAdsOutcome, "failed"), "");
    // Puts the marker back so that a new call to Show would be noticed; it must still read -1
    // after the request.
    overlay->seconds = -1;
    ASSERT_EQ(ads->ShowAd(), StateAd::SHOWING);
    EXPECT_FLOAT_EQ(overlay->seconds, -1.f);
    Run(0.6f);
    EXPECT_EQ(l->failed, 1);
}

TEST_F(VideoAdsTest, ScriptedSkipWithAnOverlaySkipsWhenSkipIsOffered) {
    auto overlay = std::make_shared<FakeOverlay>();
    LocalAdService::SetOverlay(overlay);
    ASSERT_EQ(GameSettings::Set(GameSettings::kAdsSeconds, "3"), "");
    ASSERT_EQ(GameSettings::Set(GameSettings::kAdsSkipAfter, "1"), "");
    ASSERT_EQ(GameSettings::Set(GameSettings::kAdsOutcome, "skipped"), "");
    VideoAds* ads = VideoAds::Instance();
    World::RunFrames(2);
    AdListener* l = NewListener(ads);
    ASSERT_EQ(ads->ShowAd(), StateAd::SHOWING);
    EXPECT_FLOAT_EQ(overlay->skipAfter, 1.f);
    // Skipping is offered after 1 s of a 3 s advert. At 0.9 s nothing has happened; at 1.1 s the
    // scripted skip has come, long before the advert's own end.
    Run(0.9f);
    EXPECT_EQ(l->total(), 0);
    Run(0.2f);
    EXPECT_EQ(l->skipped, 1);
    EXPECT_EQ(overlay->hides, 1) << "the overlay closes with the result";
    overlay->finish();  // a late count-down end counts for nothing
    EXPECT_EQ(l->total(), 1);
}

TEST_F(VideoAdsTest, OutcomeAfterTheWrapperIsGoneIsDropped) {
    VideoAds* ads = VideoAds::Instance();
    World::RunFrames(2);  // Start asks for initialisation; it completes a frame later
    NewListener(ads);
    ASSERT_EQ(ads->ShowAd(), StateAd::SHOWING);
    // The wrapper goes away while its advert is still running. The service must still finish and
    // clear its showing state, without bringing the wrapper back to deliver the result.
    engine::Object::Destroy(ads->gameObject());
    Run(1.f);
    EXPECT_FALSE(service->IsShowing());
    EXPECT_FALSE(VideoAds::Active());
}
