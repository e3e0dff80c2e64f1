/*
 * Builds tweens that read and write a widget's own alpha, colour or fill through its accessors.
 * The DOFade overloads share FadeOf, which needs only alpha() and SetAlpha() on the widget type.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// The widget is the target, so the tween dies with it and the getters never see a freed widget.
template <class W>
TweenHandle FadeOf(W* w, float end, float duration) {
    // A null widget starts no tween and returns a default handle.
    if (!w) return {};
    return Tween::To(
        w, [w] { return w->alpha(); }, [w](float a) { w->SetAlpha(a); }, end, duration);
}
}  // namespace

TweenHandle WidgetTweens::DOFade(CanvasGroup* group, float end, float duration) { return FadeOf(group, end, duration); }
TweenHandle WidgetTweens::DOFade(Graphic* graphic, float end, float duration) { return FadeOf(graphic, end, duration); }
TweenHandle WidgetTweens::DOFade(SpriteRenderer* sprite, float end, float duration) { return FadeOf(sprite, end, duration); }
TweenHandle WidgetTweens::DOFade(TextMesh* text, float end, float duration) { return FadeOf(text, end, duration); }

// Moves all of the graphic's own colour, alpha included, so a DOFade running on the same graphic
// writes the same alpha. The tint is left alone, so widget state colours still apply.
TweenHandle WidgetTweens::DOColor(Graphic* graphic, Color end, float duration) {
    if (!graphic) return {};
    return Tween::To(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end, duration);
}

// SetFillAmount clamps each step, so an end above 1 shows no more than a full image.
TweenHandle WidgetTweens::DOFillAmount(Image* image, float end, float duration) {
    if (!image) return {};
    return Tween::To(
        image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end, duration);
}

}  // namespace engine
