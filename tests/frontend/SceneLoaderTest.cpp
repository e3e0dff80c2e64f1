#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "frontend/SceneLoader.h"
#include "support/EngineFixture.h"

using engine::SceneManager;
using engine::Time;
using engine::World;
using Step = SceneLoader::Step;

namespace {

constexpr float kFrame = 1.f / 60.f;

class SceneLoaderTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("From", [] { engine::GameObject::Create("FromMarker"); });
        SceneManager::Register("To", [] { engine::GameObject::Create("ToMarker"); });
        SceneManager::LoadScene("From");
        World::RunFrame();
        loader = SceneLoader::Instance();
        World::RunFrame();
        start = Time::unscaledTime();
    }

    /// Runs frames until the loader is idle again, noting when each step began and when the
    /// target scene became active (seconds of real time since the request).
    void RunLoad(int maxFrames = 600) {
        Step last = loader->CurrentStep();
        began[last] = 0.f;
        for (int i = 0; i < maxFrames && loader->CurrentStep() != Step::Idle; ++i) {
            World::RunFrame();
            float t = Time::unscaledTime() - start;
            if (loader->CurrentStep() != last) {
                last = loader->CurrentStep();
                began[last] = t;
            }
            if (activeAt < 0.f && SceneManager::GetActiveScene()->name() == "To") activeAt = t;
            if (loader->CurrentStep() == Step::Loading && !loader->m_root->activeSelf()) rootHiddenWhileLoading = true;
        }
    }

    SceneLoader* loader = nullptr;
    float start = 0.f;
    std::map<Step, float> began;
    float activeAt = -1.f;
    bool rootHiddenWhileLoading = false;
};

TEST_F(SceneLoaderTest, LoadSceneFadesInShowsTheBarAndFadesOutAroundTheLoad) {
    loader->m_progressValue->SetFillAmount(0.6f);
    loader->LoadScene("To");
    EXPECT_EQ(loader->CurrentStep(), Step::FadeIn);
    EXPECT_FLOAT_EQ(loader->m_progressValue->fillAmount(), 0.f);
    EXPECT_TRUE(loader->OverlayBlocksInput());
    EXPECT_TRUE(SceneLoader::IsLoading());

    RunLoad();
    ASSERT_EQ(loader->CurrentStep(), Step::Idle);
    // Fade in, fade out, then the load; 0.9 allows activation and the last fade in follows.
    EXPECT_NEAR(began[Step::FadeOut], 0.5f, 3 * kFrame);
    EXPECT_NEAR(began[Step::Loading], 1.0f, 3 * kFrame);
    EXPECT_GE(began[Step::Finishing], began[Step::Loading]);
    EXPECT_LE(began[Step::Finishing], began[Step::Loading] + 3 * kFrame);
    EXPECT_GE(activeAt, began[Step::Finishing]);
    EXPECT_LE(activeAt, began[Step::Finishing] + 2 * kFrame);
    EXPECT_NEAR(began[Step::Idle], began[Step::Finishing] + 0.5f, 3 * kFrame);
    EXPECT_GE(began[Step::Idle], 1.5f);  // at least three fades of 0.5 s besides the load
    EXPECT_FALSE(rootHiddenWhileLoading);

    // The end: screen hidden, bar full, input through, overlay fading back to clear.
    EXPECT_FALSE(loader->m_root->activeSelf());
    EXPECT_FLOAT_EQ(loader->m_progressValue->fillAmount(), 1.f);
    EXPECT_FALSE(loader->OverlayBlocksInput());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "To");
    EXPECT_NE(engine::GameObject::Find("ToMarker"), nullptr);
    EXPECT_NEAR(loader->m_blackFade->alpha(), 1.f, 0.1f);
    World::RunFrames(32);
    EXPECT_FLOAT_EQ(loader->m_blackFade->alpha(), 0.f);
    EXPECT_FALSE(SceneLoader::IsLoading());
}

TEST_F(SceneLoaderTest, FakeLoaderFillsForTwoSecondsThenLoadsBehindTheOverlay) {
    loader->m_progressValue->SetFillAmount(0.25f);
    loader->FakeLoader("To");
    EXPECT_EQ(loader->CurrentStep(), Step::FakeFill);
    EXPECT_TRUE(loader->m_root->activeSelf());
    World::RunFrames(61);  // half of the fill, from where the bar stood (eased, so past half way)
    EXPECT_GT(loader->m_progressValue->fillAmount(), 0.625f);
    EXPECT_LT(loader->m_progressValue->fillAmount(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "From");

    RunLoad();
    ASSERT_EQ(loader->CurrentStep(), Step::Idle);
    EXPECT_NEAR(began[Step::Loading], 2.5f, 3 * kFrame);  // 2 s of fill, then the fade
    EXPECT_NEAR(began[Step::Idle], began[Step::Finishing] + 0.5f, 3 * kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "To");
    EXPECT_FALSE(loader->m_root->activeSelf());
    EXPECT_FALSE(loader->OverlayBlocksInput());
    World::RunFrames(8);  // the quick 0.1 s fade-out
    EXPECT_FLOAT_EQ(loader->m_blackFade->alpha(), 0.f);
}

TEST_F(SceneLoaderTest, LoadsFinishOnRealTimeAndOneAtATime) {
    Time::SetTimeScale(0.f);  // the exit popup leaves the game paused
    loader->LoadScene("To");
    loader->FakeLoader("From");  // refused: the first load goes on untouched
    loader->LoadScene("Nowhere");
    RunLoad();
    EXPECT_EQ(loader->CurrentStep(), Step::Idle);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "To");
    EXPECT_LT(began[Step::Idle], 2.f);
    Time::SetTimeScale(1.f);

    loader->LoadScene("Nowhere");  // an unknown scene starts nothing
    EXPECT_EQ(loader->CurrentStep(), Step::Idle);
    EXPECT_FALSE(loader->OverlayBlocksInput());
}

TEST_F(SceneLoaderTest, TheLoaderSurvivesTheLoadsAndADuplicateGoes) {
    loader->LoadScene("To");
    RunLoad();
    EXPECT_EQ(SceneLoader::Instance(), loader);
    engine::Ref<SceneLoader> second = engine::GameObject::Create("Another")->AddComponent<SceneLoader>();
    World::RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneLoader::Instance(), loader);
}

}  // namespace
