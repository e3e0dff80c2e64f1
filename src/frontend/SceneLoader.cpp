/*
 * Changes scenes behind a loading screen and a black overlay, one load at a time, with _step as
 * the state. LoadScene fades to black, shows the loading screen, fades back and then starts the
 * load; FakeLoader first runs the bar for a fixed time and then goes black. Both meet in
 * StartAsyncLoad, which holds the new scene back until Update sees enough progress. Update then
 * lets it activate under a fade to black, and Finish hides the screen, frees input and clears the
 * overlay.
 */
#include "frontend/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UiBuilder.h"

namespace {

constexpr float kBarFillDuration = 0.3f;
constexpr float kFakeFillDuration = 2.f;
constexpr float kFakeFadeOutDuration = 0.1f;
// Progress from which Update treats the load as ready and lets the scene activate.
constexpr float kActivationProgress = 0.9f;
constexpr int kLoaderSortingOrder = 1000;  // above every screen of every scene

// SetUpdate(true) runs the tween on real time, so a paused game cannot stall a load. The callers
// add the id that OnDestroy kills by.
engine::TweenHandle Fade(engine::Image* image, float end, float duration) {
    return engine::Tween::To(
               image, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, end, duration)
        .SetUpdate(true);
}

engine::TweenHandle Fill(engine::Image* image, float end, float duration) {
    return engine::Tween::To(
               image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end, duration)
        .SetUpdate(true);
}

}  // namespace

void SceneLoader::Awake() {
    Singleton<SceneLoader>::Awake();
    // The base Awake has to run first, as the check depends on its outcome; a loader that is not
    // alive builds no screen.
    if (!IsAlive()) return;
    // One missing piece is enough to build the whole layout, which then replaces all three
    // references.
    if (!m_root || !m_blackFade || !m_progressValue) BuildLayout();
}

void SceneLoader::OnDestroy() {
    // The loader's tweens carry gameObject() as their id and their callbacks capture this, so they
    // must end before the object goes.
    engine::Tween::Kill(gameObject());
    Singleton<SceneLoader>::OnDestroy();
}

void SceneLoader::BuildLayout() {
    using engine::Vector2;
    engine::GameObject* canvas = UiBuilder::Canvas("LoaderCanvas", kLoaderSortingOrder);
    canvas->transform()->SetParent(transform(), false);

    engine::Image* screen = UiBuilder::Cover("LoadingScreen", canvas, UiBuilder::kInk);
    engine::GameObject* root = screen->gameObject();
    UiBuilder::Label("Title", root, {0.5f, 0.5f}, {0.f, 90.f}, {900.f, 90.f}, "Crystal Tactics", 64, UiBuilder::kAccent)
        ->SetBold(true);
    UiBuilder::Label("Hint", root, {0.5f, 0.5f}, {0.f, 10.f}, {900.f, 40.f}, "Loading...", 26, UiBuilder::kMuted);
    UiBuilder::Panel("BarTrack", root, {0.5f, 0.5f}, {0.f, -60.f}, {620.f, 26.f}, UiBuilder::kPanelLight, "bar");
    // Centred on the track and 8 units smaller each way (620 - 612 and 26 - 18), which leaves a
    // 4-unit rim on every side.
    engine::Image* bar = UiBuilder::Panel("BarFill", root, {0.5f, 0.5f}, {0.f, -60.f}, {612.f, 18.f}, UiBuilder::kAccent, "");
    // The fill amount only shows on an image of the Filled type.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    root->SetActive(false);

    // Created after the loading screen under the same canvas, so it draws over it. It starts clear
    // and lets touches through until a load begins.
    engine::Image* fade = UiBuilder::Cover("BlackFade", canvas, engine::Color::Black().WithAlpha(0.f));
    fade->SetRaycastTarget(false);

    m_root = root;
    m_progressValue = bar;
    m_blackFade = fade;
}

// Active() is tested first, so Instance() is not used when there is no loader.
bool SceneLoader::IsLoading() { return Active() && Instance()->_step != Step::Idle; }

bool SceneLoader::OverlayBlocksInput() const { return m_blackFade && m_blackFade->raycastTarget(); }

void SceneLoader::SetOverlayCatchesInput(bool catches) {
    if (m_blackFade) m_blackFade->SetRaycastTarget(catches);
}

void SceneLoader::SetRootActive(bool active) {
    if (m_root) m_root->SetActive(active);
}

bool SceneLoader::Begin(const std::string& sceneName, const char* op) {
    // One load at a time: a second request would leave the first one's overlay and bar behind.
    if (_step != Step::Idle) {
        engine::Log::Warn("{}: already loading '{}', '{}' refused", op, _sceneName, sceneName);
        return false;
    }
    if (!engine::SceneManager::Has(sceneName)) {
        engine::Log::Error("{}: no scene named '{}'", op, sceneName);
        return false;
    }
    // Nothing is changed before both checks pass, so a refused request leaves a running load
    // untouched.
    _sceneName = sceneName;
    m_asyncLoad.reset();
    return true;
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    if (!Begin(sceneName, "LoadScene")) return;
    _fake = false;
    if (m_progressValue) m_progressValue->SetFillAmount(0.f);
    SetOverlayCatchesInput(true);
    _step = Step::FadeIn;
    engine::Image* fade = m_blackFade.Get();
    // With no overlay there is no tween whose completion could start the load, so it starts at
    // once.
    if (!fade) return StartAsyncLoad();
    Fade(fade, 1.f, m_durationFade).SetId(gameObject()).OnComplete([this, fade] {
        // The loading screen is switched on while the overlay is fully black, so it does not pop
        // into view; the second fade reveals it, and the load starts only after that.
        SetRootActive(true);
        _step = Step::FadeOut;
        Fade(fade, 0.f, m_durationFade).SetId(gameObject()).OnComplete([this] { StartAsyncLoad(); });
    });
}

void SceneLoader::FakeLoader(const std::string& sceneName) {
    if (!Begin(sceneName, "FakeLoader")) return;
    _fake = true;
    SetRootActive(true);
    // The loading screen is up: nothing below may take a touch until the new scene shows.
    SetOverlayCatchesInput(true);
    _step = Step::FakeFill;
    engine::Sequence seq = engine::Tween::NewSequence();
    // A missing image is replaced by a wait of the same length, so the load starts after 2 seconds
    // plus m_durationFade either way.
    if (m_progressValue) seq.Append(Fill(m_progressValue.Get(), 1.f, kFakeFillDuration));
    else seq.AppendInterval(kFakeFillDuration);
    if (m_blackFade) seq.Append(Fade(m_blackFade.Get(), 1.f, m_durationFade));
    else seq.AppendInterval(m_durationFade);
    seq.SetUpdate(true).SetId(gameObject()).OnComplete([this] { StartAsyncLoad(); });
}

void SceneLoader::StartAsyncLoad() {
    _step = Step::Loading;
    m_asyncLoad = engine::SceneManager::LoadSceneAsync(_sceneName);
    // Holds the loaded scene back, so it cannot replace the current one before Update has seen it
    // ready.
    m_asyncLoad->allowSceneActivation = false;
}

void SceneLoader::Update() {
    if (_step != Step::Loading || !m_asyncLoad) return;
    if (m_asyncLoad->progress() < kActivationProgress) {
        // The bar follows real progress here, 0.45 filling 45% of it; in fake mode it has already
        // been run by time.
        if (!_fake && m_progressValue) m_progressValue->SetFillAmount(m_asyncLoad->progress());
        return;
    }
    m_asyncLoad->allowSceneActivation = true;
    // Leaving Loading makes the next Update return early, so activation and the closing fade are
    // started once.
    _step = Step::Finishing;
    if (!_fake && m_progressValue) Fill(m_progressValue.Get(), 1.f, kBarFillDuration).SetId(gameObject());
    const float fadeOut = _fake ? kFakeFadeOutDuration : m_durationFade;
    if (!m_blackFade) return Finish(fadeOut);
    // After FakeLoader the overlay is already black, so this fade changes nothing visible but
    // still gives the scene m_durationFade to activate.
    Fade(m_blackFade.Get(), 1.f, m_durationFade).SetId(gameObject()).OnComplete([this, fadeOut] { Finish(fadeOut); });
}

void SceneLoader::Finish(float fadeOutDuration) {
    // Done while the overlay is black, so the loading screen vanishes unseen.
    SetRootActive(false);
    // Activation was allowed a whole fade ago, so the new scene is the active one by now.
    if (engine::SceneManager::GetActiveScene()->name() != _sceneName)
        engine::Log::Warn("SceneLoader: '{}' is not the active scene after its load", _sceneName);
    SetOverlayCatchesInput(false);
    // From here a new load is accepted, and touches pass, while the black is still fading away.
    _step = Step::Idle;
    m_asyncLoad.reset();
    if (m_blackFade) Fade(m_blackFade.Get(), 0.f, fadeOutDuration).SetId(gameObject());
}
