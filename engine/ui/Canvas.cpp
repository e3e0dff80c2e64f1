#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return 1.f;
    float w = static_cast<float>(Screen::width()) / std::max(1.f, _reference.x);
    float h = static_cast<float>(Screen::height()) / std::max(1.f, _reference.y);
    return std::exp2(std::log2(w) + (std::log2(h) - std::log2(w)) * _match);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) {
        Log::Error("Canvas '{}' needs a RectTransform (create it with CreateUI)", gameObject()->Name());
        return;
    }
    float s = scaleFactor();
    rt->anchorMin = rt->anchorMax = Vector2(0.f);
    rt->pivot = Vector2(0.f);
    rt->anchoredPosition = Vector2(0.f);
    rt->sizeDelta = {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
    rt->SetLocalScale({s, s, 1.f});
}

namespace {
struct Walk {
    float alpha;
    bool interactable;
    bool blocks;
    bool clipped;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Visit(GameObject* go, Walk w, std::vector<Canvas::Item>& out) {
    if (!go->IsAlive() || !go->activeSelf()) return;
    for (auto& c : go->Components()) {
        if (!c->IsAlive()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            if (g->ignoreParentGroups()) w.alpha = 1.f, w.interactable = true, w.blocks = true;
            w.alpha *= g->alpha();
            w.interactable = w.interactable && g->interactable();
            w.blocks = w.blocks && g->blocksRaycasts();
        } else if (dynamic_cast<RectMask2D*>(c.get())) {
            if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                Rect r = rt->WorldRect();
                w.clip = w.clipped ? Intersect(w.clip, r) : r;
                w.clipped = true;
            }
        }
    }
    for (auto& c : go->Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->IsAlive() && g->enabled()) out.push_back({g, w.alpha, w.interactable, w.blocks, w.clipped, w.clip});
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i)->gameObject(), w, out);
}
}  // namespace

void Canvas::Collect(std::vector<Item>& out) {
    UpdateLayout();
    Visit(gameObject(), Walk{1.f, true, true, false, Rect()}, out);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

std::vector<Canvas::Item> Canvas::CollectAll() {
    std::vector<Item> items;
    for (Canvas* c : RootCanvases()) c->Collect(items);
    return items;
}

void Canvas::DrawAll(DrawList& list) {
    for (const Item& it : CollectAll()) {
        if (it.alpha <= 0.f) continue;
        if (it.clipped) list.PushClip(it.clip);
        it.graphic->Populate(list, it.alpha);
        if (it.clipped) list.PopClip();
    }
}

}  // namespace engine
