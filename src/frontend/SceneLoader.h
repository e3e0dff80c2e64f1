#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "match/Singleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

/// Moves between scenes behind a fade overlay and a loading screen with a progress bar. The first
/// instance lives for the whole process; one created on demand lays out its own loading screen.
/// Fades run on real time, so a load started from a paused match still finishes.
class SceneLoader : public Singleton<SceneLoader> {
public:
    /// Where a load stands; Idle between loads.
    enum class Step {
        Idle,
        FadeIn,      // overlay going opaque before the loading screen shows
        FadeOut,     // loading screen shown, overlay going clear
        Loading,     // the scene loads; the bar follows its progress (the fake load waits)
        FakeFill,    // the fake load's timed fill and fade
        Finishing,   // activation allowed; overlay going opaque over the new scene
    };

    engine::Ref<engine::Image> m_progressValue;
    engine::Ref<engine::Image> m_blackFade;
    engine::Ref<engine::GameObject> m_root;
    std::shared_ptr<engine::AsyncOperation> m_asyncLoad;
    float m_durationFade = 0.5f;

    /// The loading screen with the load's true progress. Refused (logged) while a load runs.
    void LoadScene(const std::string& sceneName);
    /// The loading screen with a 2 s timed fill instead of the progress. Refused while a load runs.
    void FakeLoader(const std::string& sceneName);

    Step CurrentStep() const { return _step; }
    const std::string& SceneName() const { return _sceneName; }
    /// True while a load is under way (from its first step until the overlay stops catching input).
    static bool IsLoading();
    /// Whether the overlay catches input now.
    bool OverlayBlocksInput() const;

    /// Builds the loader's own loading screen and overlay under its object.
    void BuildLayout();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Begin(const std::string& sceneName, const char* op);
    void StartAsyncLoad();
    void Finish(float fadeOutDuration);
    void SetOverlayCatchesInput(bool catches);
    void SetRootActive(bool active);

    Step _step = Step::Idle;
    bool _fake = false;
    std::string _sceneName;
};
