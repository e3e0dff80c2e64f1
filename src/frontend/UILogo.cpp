/*
 * Plays a two-part tween sequence, bar fill then fade to black, and loads the main menu when it
 * completes.
 */
#include "frontend/UILogo.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void UILogo::Start() {
    engine::Sequence seq = engine::Tween::NewSequence();
    // A missing image is replaced by an equal pause, so the menu load still starts after 3.3 s.
    if (engine::Image* bar = m_progress.Get())
        seq.Append(engine::Tween::To(
            bar, [bar] { return bar->fillAmount(); }, [bar](float f) { bar->SetFillAmount(f); }, 1.f, kFillDuration));
    else
        seq.AppendInterval(kFillDuration);
    if (engine::Image* fade = m_blackFade.Get())
        seq.Append(engine::Tween::To(
            fade, [fade] { return fade->alpha(); }, [fade](float a) { fade->SetAlpha(a); }, 1.f, kFadeDuration));
    else
        seq.AppendInterval(kFadeDuration);
    seq.SetId(gameObject()).OnComplete([] { engine::SceneManager::LoadSceneAsync("MainMenu"); });
}

// Matches the sequence's id; its setters hold raw image pointers.
void UILogo::OnDestroy() { engine::Tween::Kill(gameObject()); }
