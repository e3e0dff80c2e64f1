/*
 * Builds opacity tweens whose getter and setter test a reference on every call, and switches a
 * whole group on or off in one step.
 */
#include "ui/GroupFade.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

engine::TweenHandle GroupFade::To(engine::CanvasGroup* group, float alpha, float duration) {
    engine::Ref<engine::CanvasGroup> g = group;
    // The getter answers 0 and the setter does nothing once the reference is empty, so a late
    // tween step cannot touch a missing group.
    return engine::Tween::To(
        group, [g] { return g ? g->alpha() : 0.f; }, [g](float a) { if (g) g->SetAlpha(a); }, alpha, duration);
}

engine::TweenHandle GroupFade::To(engine::Graphic* graphic, float alpha, float duration) {
    engine::Ref<engine::Graphic> g = graphic;
    return engine::Tween::To(
        graphic, [g] { return g ? g->alpha() : 0.f; }, [g](float a) { if (g) g->SetAlpha(a); }, alpha, duration);
}

void GroupFade::Set(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}
