#pragma once
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

/// Opacity tweens of interface pieces; the piece is the tween's target, so it dies with it.
class GroupFade {
public:
    static engine::TweenHandle To(engine::CanvasGroup* group, float alpha, float duration);
    static engine::TweenHandle To(engine::Graphic* graphic, float alpha, float duration);
    /// Shows or hides a screen's group at once: opacity, input and interaction.
    static void Set(engine::CanvasGroup* group, bool shown);
};
