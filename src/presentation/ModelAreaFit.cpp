#include "presentation/ModelAreaFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {
constexpr float kSmallest = 0.05f;
}  // namespace

engine::Rect ModelAreaFit::PicturesOnScreen() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 right = camera->transform()->right(), up = camera->transform()->up();
    bool any = false;
    engine::Vector2 lo(0.f), hi(0.f);
    for (const engine::BillboardRenderer* card : _cards.Get(gameObject())) {
        const engine::ArtImagePtr& image = card->image();
        // Only pictures already drawn: measuring must not decode what the screen never shows.
        if (!image || !image->decoded() || image->canvas().y <= 0.f) continue;
        const engine::Vector2 canvas = image->canvas();
        const engine::Transform* t = card->transform();
        const float h = card->DrawnHeight() * std::fabs(t->lossyScale().x);
        const float w = h * canvas.x / canvas.y;
        const engine::Vector3 bottom = t->position() - up * (h * card->anchor());
        // The visible part only: the set's frames are mostly empty canvas.
        engine::Vector4 part = image->trim();
        if (card->flipped()) part = {canvas.x - part.z, part.y, canvas.x - part.x, part.w};
        for (const engine::Vector2& px : {engine::Vector2(part.x, part.y), engine::Vector2(part.z, part.y), engine::Vector2(part.x, part.w),
                                          engine::Vector2(part.z, part.w)}) {
            const engine::Vector3 corner = bottom + right * ((px.x / canvas.x - 0.5f) * w) + up * ((1.f - px.y / canvas.y) * h);
            const engine::Vector3 s = camera->WorldToScreenPoint(corner);
            const engine::Vector2 p(s.x, s.y);
            lo = any ? glm::min(lo, p) : p;
            hi = any ? glm::max(hi, p) : p;
            any = true;
        }
    }
    return any ? engine::Rect::MinMax(lo, hi) : engine::Rect();
}

void ModelAreaFit::LateUpdate() {
    const engine::RectTransform* area = _area.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!area || !camera) return;
    const std::vector<engine::BillboardRenderer*>& cards = _cards.Get(gameObject());
    engine::GameObject* model = cards.empty() ? nullptr : cards.front()->gameObject();
    // The canvas lays itself over the screen when drawn; measure against this screen's layout.
    if (auto* canvas = area->gameObject()->GetComponentInParent<engine::Canvas>()) canvas->UpdateLayout();
    const engine::Rect box = area->WorldRect();
    // Another model, or more room or less: fit again from the whole size.
    if (model != _model.Get() || !(box == _box)) {
        _model = model;
        _box = box;
        transform()->SetLocalScale(engine::Vector3(1.f));
    }
    const engine::Rect pictures = PicturesOnScreen();
    if (pictures.height <= 0.f) return;
    const engine::Vector3 f = camera->WorldToScreenPoint(transform()->position());
    // Shrinking about the feet cannot bring in feet that stand outside the rectangle.
    if (!box.Contains({f.x, f.y})) return;
    // Each side's room from the feet over the pictures' reach that way (about linear in the
    // scale at this distance); the tightest side sets the scale.
    float k = 1e9f;
    auto side = [&k](float room, float reach) {
        if (reach > 1e-3f) k = std::min(k, room / reach);
    };
    side(box.yMax() - f.y, pictures.yMax() - f.y);
    side(f.y - box.yMin(), f.y - pictures.yMin());
    side(f.x - box.xMin(), f.x - pictures.xMin());
    side(box.xMax() - f.x, pictures.xMax() - f.x);
    // Frames of one unit differ a little: it shrinks for the widest and stays there until
    // another model is shown, so the unit never pulses with its animation.
    const float now = transform()->localScale().x;
    const float target = std::clamp(now * k, kSmallest, now);
    if (now - target > 1e-3f) transform()->SetLocalScale(engine::Vector3(target));
}
