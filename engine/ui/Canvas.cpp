#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Enabled canvases in the order they were enabled; saves walking the whole world per raycast.
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> list;
    return list;
}
}  // namespace

void Canvas::OnEnable() {
    Enabled().push_back(Ref<Canvas>(this));
    UpdateLayout();
}

void Canvas::OnDisable() {
    // Entries whose canvas no longer exists are swept out in the same pass.
    std::erase_if(Enabled(), [&](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::SetInterfaceScale(float s) {
    _interfaceScale = std::clamp(s, 0.5f, 2.f);
    // At once: rectangles asked before the next draw or raycast must already be the new ones.
    for (const Ref<Canvas>& c : Enabled())
        if (Canvas* canvas = c.Get()) canvas->UpdateLayout();
}

float Canvas::scaleFactor() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return 1.f;
    float w = static_cast<float>(Screen::width()) / std::max(1.f, _reference.x);
    float h = static_cast<float>(Screen::height()) / std::max(1.f, _reference.y);
    const float base = _scaleMode == ScaleMode::Expand ? std::min(w, h) : std::exp2(std::log2(w) + (std::log2(h) - std::log2(w)) * _match);
    const float user = _followsInterfaceScale ? _interfaceScale : 1.f;
    float s = base * user;
    // A layout that needs its units grows only as far as the screen keeps them.
    if (user > 1.f && _minimumUnits.x > 0.f && _minimumUnits.y > 0.f) {
        const float room = std::min(static_cast<float>(Screen::width()) / _minimumUnits.x, static_cast<float>(Screen::height()) / _minimumUnits.y);
        s = std::max(base, std::min(s, room));
    }
    return s;
}

bool Canvas::isRootCanvas() const {
    // Only the parents and their components decide, and any change to either is a change of
    // the world's structure.
    if (_rootVersion == World::StructureVersion()) return _isRoot;
    _rootVersion = World::StructureVersion();
    _isRoot = true;
    for (Transform* t = transform()->parent(); t && _isRoot; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) _isRoot = false;
    return _isRoot;
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    RectTransform* rt = gameObject()->rectTransform();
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
// What a walk down the hierarchy carries: the groups' and masks' state and the parent's layout
// (its rectangle relative to its pivot, and the scale and offset into screen pixels).
struct Walk {
    float alpha;
    bool interactable;
    bool blocks;
    bool clipped;
    Rect clip;
    Rect rect;
    Vector2 scale;
    Vector2 offset;
    // Laid out exactly as each RectTransform on the way lays itself out: every transform down from
    // a canvas that starts its layout afresh (no RectTransform above it, no minimum size) is one.
    bool own;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't overlap give a zero size, not a negative one: spans 0 to 10 and 20 to
    // 30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect ToScreen(const Walk& w) {
    Vector2 a = w.offset + w.scale * w.rect.min(), b = w.offset + w.scale * w.rect.max();
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

// The same layout as RectTransform::WorldRect, one level at a time.
void Layout(const RectTransform& rt, const Walk& parent, Walk& w) {
    const float fit = rt.FitScale(parent.rect.size());
    Vector2 psize = parent.rect.size();
    Vector2 pivotPos = parent.rect.min() + psize * rt.anchorMin + psize * (rt.anchorMax - rt.anchorMin) * rt.pivot +
                       rt.anchoredPosition;
    psize /= fit;
    Vector2 size = psize * (rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    w.rect = Rect(-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y);
    Vector2 local = Vector2(rt.localScale().x, rt.localScale().y) * fit;
    w.offset = parent.offset + parent.scale * pivotPos;
    w.scale = parent.scale * local;
}

// What a component is to the walk. The walk runs over the whole interface for every raycast
// and drawing, so the answer is kept on the component, and per concrete type for new ones,
// instead of asked again with dynamic_cast. 0 is "not yet known".
enum Kind : unsigned char { kUnknown, kOther, kGroup, kMask, kGraphic, kRect };

Kind KindOf(const Component* c) {
    if (c->walkKind != kUnknown) return static_cast<Kind>(c->walkKind);
    static std::vector<std::pair<const std::type_info*, Kind>> known;
    const std::type_info* t = &typeid(*c);
    for (auto& [type, kind] : known)
        if (type == t) return static_cast<Kind>(c->walkKind = kind);
    Kind k = dynamic_cast<const CanvasGroup*>(c)      ? kGroup
             : dynamic_cast<const RectMask2D*>(c)     ? kMask
             : dynamic_cast<const Graphic*>(c)        ? kGraphic
             : dynamic_cast<const RectTransform*>(c)  ? kRect
                                                      : kOther;
    known.push_back({t, k});
    c->walkKind = k;
    return k;
}

// Lays go out under its parent's walk and applies its groups and mask; false when go is hidden.
bool Enter(GameObject* go, Walk& w, Rect& screen, bool& hasGraphic) {
    if (!go->IsAlive() || !go->activeSelf()) return false;
    if (KindOf(go->transform()) == kRect) {
        Walk parent = w;
        Layout(*static_cast<const RectTransform*>(go->transform()), parent, w);
    } else {
        w.own = false;
    }
    screen = ToScreen(w);
    hasGraphic = false;
    for (auto& c : go->Components()) {
        if (!c->IsAlive()) continue;
        Kind kind = KindOf(c.get());
        hasGraphic = hasGraphic || kind == kGraphic;
        if (kind == kGroup) {
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (g->ignoreParentGroups()) w.alpha = 1.f, w.interactable = true, w.blocks = true;
            w.alpha *= g->alpha();
            w.interactable = w.interactable && g->interactable();
            w.blocks = w.blocks && g->blocksRaycasts();
        } else if (kind == kMask) {
            w.clip = w.clipped ? Intersect(w.clip, screen) : screen;
            w.clipped = true;
        }
    }
    return true;
}

void Visit(GameObject* go, Walk w, std::vector<Canvas::Item>& out) {
    Rect screen;
    bool hasGraphic;
    if (!Enter(go, w, screen, hasGraphic)) return;
    // Graphics after the object's groups and mask, which apply to them too.
    if (hasGraphic)
        for (auto& c : go->Components()) {
            if (!c->IsAlive() || KindOf(c.get()) != kGraphic) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (g->enabled()) out.push_back({g, w.alpha, w.interactable, w.blocks, w.clipped, w.clip, screen, w.scale, w.own});
        }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i)->gameObject(), w, out);
}

// The walk of Visit backwards, from the last graphic drawn: the first that takes the point is
// the topmost hit. Masks only narrow, so a mask that misses the point rules out its subtree, and
// so does a group that does not block raycasts while no group below can undo that.
Graphic* Topmost(GameObject* go, Walk w, const Vector2& p, const GameObject* skip) {
    Rect screen;
    bool hasGraphic;
    if (go == skip || !Enter(go, w, screen, hasGraphic)) return nullptr;
    if (w.clipped && !w.clip.Contains(p)) return nullptr;
    if (!w.blocks && !CanvasGroup::AnyIgnoresParents()) return nullptr;
    Transform* t = go->transform();
    for (int i = t->childCount(); i-- > 0;)
        if (Graphic* g = Topmost(t->GetChild(i)->gameObject(), w, p, skip)) return g;
    if (!hasGraphic || !w.blocks || screen.width <= 0.f || screen.height <= 0.f || !screen.Contains(p)) return nullptr;
    const auto& comps = go->Components();
    for (size_t i = comps.size(); i-- > 0;) {
        Component* c = comps[i].get();
        if (!c->IsAlive() || KindOf(c) != kGraphic) continue;
        auto* g = static_cast<Graphic*>(c);
        if (g->enabled() && g->raycastTarget()) return g;
    }
    return nullptr;
}
}  // namespace

namespace {
// The root's own layout starts from an empty parent at the origin (see UpdateLayout).
constexpr Walk kRootWalk{1.f, true, true, false, Rect(), Rect(), Vector2(1.f), Vector2(0.f), true};
}  // namespace

void Canvas::Collect(std::vector<Item>& out) {
    UpdateLayout();
    Walk root = kRootWalk;
    const Transform* above = transform()->parent();
    const auto* own = gameObject()->rectTransform();
    root.own = own && (!above || KindOf(above) != kRect) && own->minimumSize == Vector2(0.f);
    Visit(gameObject(), root, out);
}

Graphic* Canvas::RaycastTop(const Vector2& screen, const GameObject* skip) {
    std::vector<Canvas*> roots = RootCanvases();
    for (size_t i = roots.size(); i-- > 0;) {
        roots[i]->UpdateLayout();
        if (Graphic* g = Topmost(roots[i]->gameObject(), kRootWalk, screen, skip)) return g;
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> where;  // scene, then sibling indices from the root down
    };
    std::vector<Entry> roots;
    for (const Ref<Canvas>& ref : Enabled()) {
        Canvas* c = ref.Get();
        // Nested canvases are reached through their root's walk; listing them too would collect
        // their graphics twice.
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        std::vector<int> where;
        // Gathered from the canvas upwards and then reversed: child 2 of top-level object 5 in the
        // active scene becomes {0, 5, 2}. Canvases outside the active scene start with 1 and sort
        // after it.
        for (Transform* t = c->transform(); t; t = t->parent()) where.push_back(t->GetSiblingIndex());
        where.push_back(c->gameObject()->scene() == SceneManager::GetActiveScene() ? 0 : 1);
        std::reverse(where.begin(), where.end());
        roots.push_back({c, std::move(where)});
    }
    // Sorting order first; hierarchy order breaks ties.
    std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        return a.where < b.where;
    });
    std::vector<Canvas*> out;
    out.reserve(roots.size());
    for (auto& e : roots) out.push_back(e.canvas);
    return out;
}

std::vector<Canvas::Item> Canvas::CollectAll() {
    std::vector<Item> items;
    for (Canvas* c : RootCanvases()) c->Collect(items);
    return items;
}

void Canvas::DrawAll(DrawList& list) {
    // Its room is kept from frame to frame (per thread: simulations draw on their workers).
    static thread_local std::vector<Item> items;
    for (Canvas* canvas : RootCanvases()) {
        items.clear();
        canvas->Collect(items);
        for (const Item& it : items) {
            if (it.alpha <= 0.f) continue;
            if (it.clipped) list.PushClip(it.clip);
            const Graphic::Placement at = it.own ? Graphic::Placement{it.rect, it.scale} : it.graphic->OwnPlacement();
            it.graphic->Populate(list, it.alpha, at);
            if (it.clipped) list.PopClip();
        }
    }
    items.clear();
}

}  // namespace engine
