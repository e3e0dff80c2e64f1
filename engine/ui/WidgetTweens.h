#pragma once
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class TextMesh;

/// Tween shapes of the interface widgets and world sprites; the widget is the target, so its
/// destruction kills the tween.
class WidgetTweens {
public:
    static TweenHandle DOFade(CanvasGroup* group, float end, float duration);
    /// Images and texts.
    static TweenHandle DOFade(Graphic* graphic, float end, float duration);
    static TweenHandle DOColor(Graphic* graphic, Color end, float duration);
    static TweenHandle DOFillAmount(Image* image, float end, float duration);
    static TweenHandle DOFade(SpriteRenderer* sprite, float end, float duration);
    static TweenHandle DOFade(TextMesh* text, float end, float duration);
};

}  // namespace engine
