/*
 * Turns one pointer's state into enter, exit, down, up, click and drag calls on interface
 * components, and lets scripts press buttons by name through the same route. Process casts for the
 * top graphic, updates the hover chain, then handles at most one of press, hold or release per
 * frame; the press stores its targets in the shared pointer record, and later frames read them
 * back. Scripted presses check a button first and then queue a tap, so they reach handlers only
 * when later frames run Process. Process has to be hooked in with Install or called directly.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Handlers receive this very object by reference, so anything one of them writes into it is seen
// by the next and by later frames.
PointerEventData EventSystem::_data;

namespace {

// Disabled behaviours count here although Send skips them, so an object whose handler is disabled
// still claims the event and the search does not go on to its parents.
template <class H> bool HasHandler(GameObject* go) {
    for (auto& c : go->Components())
        if (c->IsAlive() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

/// The nearest object from go upwards with a component implementing H.
template <class H> GameObject* HandlerAbove(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Sends the event to every component of go implementing H (enabled behaviours only).
template <class H, class F> void Send(GameObject* go, F&& call) {
    if (!go || !go->IsAlive()) return;
    // Targets are gathered before any call, because a handler may add, remove or destroy
    // components and upset a walk over the live list. Each handle is checked again just before its
    // call, so a component destroyed by an earlier handler is passed over.
    std::vector<Handle> handles;
    std::vector<H*> targets;
    for (auto& c : go->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsAlive()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
            targets.push_back(h);
            handles.push_back(c->GetHandle());
        }
    for (size_t i = 0; i < targets.size(); ++i)
        if (Object::IsLive(handles[i])) call(*targets[i]);
}

// Returns the object found even when Send reached none of its components; null means that no
// ancestor has such a handler.
template <class H, class F> GameObject* ExecuteUp(GameObject* from, F&& call) {
    GameObject* target = HandlerAbove<H>(from);
    Send<H>(target, call);
    return target;
}

}  // namespace

bool EventSystem::InOverlay(const GameObject* go) {
    const GameObject* root = _overlay.Get();
    if (!root) return false;
    for (Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& p, bool withOverlay) {
    std::vector<Canvas::Item> items = Canvas::CollectAll();
    std::vector<RaycastResult> hits;
    const bool skipOverlay = !withOverlay && _overlay;
    // Walked from the back, since the last item collected is drawn on top and has to come first in
    // the result.
    for (size_t i = items.size(); i-- > 0;) {
        const Canvas::Item& it = items[i];
        if (!it.blocksRaycasts || !it.graphic->raycastTarget()) continue;
        if (skipOverlay && InOverlay(it.graphic->gameObject())) continue;
        if (it.clipped && !it.clip.Contains(p)) continue;
        if (it.rect.width <= 0.f || it.rect.height <= 0.f || !it.rect.Contains(p)) continue;
        hits.push_back({it.graphic->gameObject(), it.graphic});
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() {
    // The answer of this frame's pass when there was one (the game asks after it, in its
    // updates); otherwise a fresh cast.
    Vector3 m = Input::mousePosition();
    Vector2 p(m.x, m.y);
    // Both frame and position must match: an idle frame that Process skipped leaves an older frame
    // number here, and the question is then answered by a new cast.
    if (_processedFrame == Time::frameCount() && _processedAt == p) return _overInterface;
    return Canvas::RaycastTop(p, _overlay.Get()) != nullptr;
}

// Scales with height alone: a screen twice the reference height needs 20 pixels of travel.
float EventSystem::dragThreshold() { return 10.f * static_cast<float>(Screen::height()) / Screen::kReferenceHeight; }

namespace {
/// Where a component stands in the search order of FindObjectsOfType: its scene among the
/// loaded ones and the sibling indices from its root down (an object before its children),
/// then its place on its object. Empty path when its object is not in a loaded scene.
struct SearchPlace {
    // The second child of the third root in the first scene has the path {0, 2, 1}. Vectors
    // compare element by element with a prefix first, so its parent {0, 2} sorts ahead of it.
    std::vector<int> path;
    int component = 0;
    bool operator<(const SearchPlace& o) const { return std::tie(path, component) < std::tie(o.path, o.component); }
};

SearchPlace SearchOrder(const Component* c) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    auto scene = std::find(scenes.begin(), scenes.end(), c->gameObject()->scene());
    if (scene == scenes.end()) return {};
    SearchPlace at;
    // Indices are gathered from the object up to its root, then the scene's, and the reversal puts
    // the most significant one first.
    for (Transform* t = c->transform(); t; t = t->parent()) at.path.push_back(t->GetSiblingIndex());
    at.path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(at.path.begin(), at.path.end());
    const auto& comps = c->gameObject()->Components();
    at.component = static_cast<int>(std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; }) - comps.begin());
    return at;
}
}  // namespace

Button* EventSystem::FindButton(const std::string& name) {
    // The first active one in the scenes' search order, found among the buttons by name rather
    // than by walking every object: bots press buttons many times a second.
    Button::PruneAll();
    Button* found = nullptr;
    SearchPlace foundAt;
    for (const Ref<Button>& ref : Button::All()) {
        Button* b = ref.Get();
        if (!b || b->consoleName() != name || !b->gameObject() || !b->gameObject()->activeInHierarchy()) continue;
        SearchPlace at = SearchOrder(b);
        // An empty path would sort before all others, so it has to be rejected before the
        // comparison.
        if (at.path.empty() || (found && !(at < foundAt))) continue;
        found = b;
        foundAt = std::move(at);
    }
    return found;
}

EventSystem::PressResult EventSystem::PressButton(const std::string& name) {
    Button* b = nullptr;
    PressResult can = CanPress(name, &b);
    if (!can) return can;
    // The target graphic needs no null check here, because CanPress has already refused a button
    // without one.
    ScriptInput::Tap(b->targetGraphic()->ScreenRect().center());
    return {true, {}};
}

// The checks run from existence to cover, so the message names the first obstacle met, and the
// later ones can rely on a live button with a graphic. The output pointer is written only on
// success.
EventSystem::PressResult EventSystem::CanPress(const std::string& name, Button** button) {
    auto fail = [](std::string m) { return PressResult{false, std::move(m)}; };
    Button* b = FindButton(name);
    if (!b) {
        // An inactive button is hidden, not missing: say which.
        for (Scene* s : SceneManager::LoadedScenes())
            for (GameObject* root : s->GetRootGameObjects())
                for (Button* any : root->GetComponentsInChildren<Button>(true))
                    if (any->consoleName() == name) return fail("button '" + name + "' is hidden");
        return fail("no button '" + name + "'");
    }
    // FindButton asks only for an active object, so a disabled component on one gets this far.
    if (!b->isActiveAndEnabled()) return fail("button '" + name + "' is disabled");
    Graphic* g = b->targetGraphic();
    CanvasGroup::State group = CanvasGroup::Effective(b->gameObject());
    if (!g || group.alpha <= 0.f) return fail("button '" + name + "' is hidden");
    if (!b->IsInteractable()) return fail("button '" + name + "' is not interactable");
    Rect r = g->ScreenRect();
    Vector2 c = r.center();
    if (r.width <= 0.f || r.height <= 0.f || c.x < 0.f || c.y < 0.f || c.x > static_cast<float>(Screen::width()) ||
        c.y > static_cast<float>(Screen::height()))
        return fail("button '" + name + "' is off screen");
    Graphic* hit = Canvas::RaycastTop(c);  // the overlay's buttons too: the console presses them
    GameObject* top = hit ? hit->gameObject() : nullptr;
    // The top graphic may be a child of the button, such as its label, so the handlers above the
    // hit are compared, not the hit itself.
    GameObject* clicker = HandlerAbove<IPointerClickHandler>(top);
    if (clicker != b->gameObject()) {
        std::string by = top ? top->Name() : std::string("nothing (it does not catch the pointer)");
        return fail("button '" + name + "' is covered by " + (top ? "'" + by + "'" : by));
    }
    if (button) *button = b;
    return {true, {}};
}

EventSystem::PressResult EventSystem::ClickButton(const std::string& name) {
    PressResult pressed = PressButton(name);
    if (!pressed) return pressed;
    Button* b = FindButton(name);
    // Frames run below and may destroy the button, so it is held through a Ref and identified by
    // handle instead of by the raw pointer.
    Ref<Button> button = b;
    const Handle handle = b->GetHandle();
    // The serial and rectangle are taken before the frames run: a higher serial with this handle
    // proves a new click, and the rectangle shows whether the button moved.
    const uint64_t clicks = Button::lastClick().serial;
    const Rect before = b->targetGraphic()->ScreenRect();
    World::RunFrames(2);
    if (Button::lastClick().serial > clicks && Button::lastClick().button == handle) return pressed;
    auto fail = [&name](const std::string& why) { return PressResult{false, "button '" + name + "' " + why}; };
    // The reasons go from gone to moved to blocked, since the later checks need a button that is
    // still alive.
    if (!button || !button->isActiveAndEnabled()) return fail("went away before the click landed");
    Graphic* g = button->targetGraphic();
    const Rect after = g ? g->ScreenRect() : Rect{};
    if (after.x != before.x || after.y != before.y || after.width != before.width || after.height != before.height)
        return fail("is in motion: it moved while the click was on its way");
    if (!button->IsInteractable()) return fail("is not interactable");
    return fail("did not take the click");
}

// Compares the old and new chains from the hit object up to its root. Moving from child B to its
// sibling C under A sends exit to B and enter to C, while A, present in both, hears nothing.
void EventSystem::UpdateHover(GameObject* top) {
    std::vector<Ref<GameObject>> now;
    for (Transform* t = top ? top->transform() : nullptr; t; t = t->parent()) now.push_back(t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& g) {
        return std::find(v.begin(), v.end(), g) != v.end();
    };
    for (auto& old : _hovered)
        if (old && !contains(now, old))
            Send<IPointerExitHandler>(old.Get(), [](IPointerExitHandler& h) { h.OnPointerExit(_data); });
    // Enters run from the root down, the reverse of the exits above, so a parent is entered before
    // its child.
    for (size_t i = now.size(); i-- > 0;)
        if (!contains(_hovered, now[i]))
            Send<IPointerEnterHandler>(now[i].Get(), [](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
    _hovered = std::move(now);
}

void EventSystem::Process() {
    Vector3 m = Input::mousePosition();
    Vector2 pos(m.x, m.y);
    // A pointer that neither moved nor pressed has nothing to deliver but hover changes under it;
    // those are refreshed twice a second instead of every frame (headless runs never move it).
    bool buttons = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) ||
                   Input::touchCount() > 0;
    // A lifted finger hovers nothing: what it left goes back to rest, and there is nothing to cast for.
    if (!buttons && !Input::pointerHovers()) {
        if (!_hovered.empty()) UpdateHover(nullptr);
        return;
    }
    int sinceLast = Time::frameCount() - _idlePassFrame;
    // A still pointer is cast again once 30 frames have passed. A negative difference means the
    // frame counter went back, and the pass then runs at once.
    if (!buttons && pos == _data.position && sinceLast >= 0 && sinceLast < kIdleRefreshFrames) return;
    _idlePassFrame = Time::frameCount();
    // The delta needs the previous position, so it is taken before that is overwritten.
    _data.delta = pos - _data.position;
    _data.position = pos;
    // Only the top hit matters here: the cast stops at it instead of listing every hit.
    Graphic* hit = Canvas::RaycastTop(pos, _overlay.Get());
    GameObject* top = hit ? hit->gameObject() : nullptr;
    _data.pointerCurrentRaycast = top;
    // Stored before any handler runs, so interface opened by a handler does not alter this frame's
    // answer.
    _processedFrame = Time::frameCount();
    _processedAt = pos;
    _overInterface = hit != nullptr;

    bool canceled = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
    UpdateHover(top);

    if (Input::GetMouseButtonDown(0)) {
        _data.pressPosition = pos;
        _data.dragging = false;
        _data.eligibleForClick = true;
        // A finger can land far from the last known position, and that jump is not movement of
        // this press.
        _data.delta = Vector2(0.f);
        GameObject* pressed =
            ExecuteUp<IPointerDownHandler>(top, [](IPointerDownHandler& h) { h.OnPointerDown(_data); });
        // With no pointer-down handler above the hit, the click handler is remembered without
        // being sent anything, so the release can still match it.
        if (!pressed) pressed = HandlerAbove<IPointerClickHandler>(top);
        _data.pointerPress = pressed;
        _data.pointerDrag = HandlerAbove<IDragHandler>(top);
        return;
    }

    if (Input::GetMouseButton(0)) {
        GameObject* drag = _data.pointerDrag.Get();
        // Distance is measured from the press point, not summed over frames. The crossing frame
        // sends the begin and then, if the pointer moved, the first drag too.
        if (drag && !_data.dragging && glm::length(pos - _data.pressPosition) >= dragThreshold()) {
            _data.dragging = true;
            Send<IBeginDragHandler>(drag, [](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
            // The drag takes the pointer from a pressed button under it: no click on release.
            if (GameObject* press = _data.pointerPress.Get(); press && press != drag) {
                // An object that handles both press and drag keeps its press and gets its
                // pointer-up at release, though the click is already ruled out.
                Send<IPointerUpHandler>(press, [](IPointerUpHandler& h) { h.OnPointerUp(_data); });
                _data.pointerPress = nullptr;
            }
            _data.eligibleForClick = false;
        }
        // The drag target is read again because the begin handler may have destroyed it.
        if (_data.dragging && _data.pointerDrag && _data.delta != Vector2(0.f))
            Send<IDragHandler>(_data.pointerDrag.Get(), [](IDragHandler& h) { h.OnDrag(_data); });
        return;
    }

    if (Input::GetMouseButtonUp(0)) {
        GameObject* press = _data.pointerPress.Get();
        Send<IPointerUpHandler>(press, [](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        GameObject* clicker = HandlerAbove<IPointerClickHandler>(top);
        // Comparing handler objects lets a press on a button's icon and a release on its label
        // count as one click.
        if (!canceled && press && press == clicker && _data.eligibleForClick)
            Send<IPointerClickHandler>(press, [](IPointerClickHandler& h) { h.OnPointerClick(_data); });
        if (_data.dragging && _data.pointerDrag)
            Send<IEndDragHandler>(_data.pointerDrag.Get(), [](IEndDragHandler& h) { h.OnEndDrag(_data); });
        // Cleared only after up, click and end-drag have gone out, so those handlers still see the
        // press and drag state.
        _data.pointerPress = nullptr;
        _data.pointerDrag = nullptr;
        _data.dragging = false;
        _data.eligibleForClick = false;
    }
}

void EventSystem::Install() {
    // A zero hook means not installed, which makes repeated calls harmless.
    if (_hook) return;
    _hook = World::AddHook(World::Stage::UIEvents, [] { Process(); });
}

void EventSystem::Uninstall() {
    if (!_hook) return;
    World::RemoveHook(_hook);
    _hook = 0;
}

void EventSystem::Reset() {
    // No exit, up or end-drag is sent for what is dropped, and the hook stays. The idle frame of
    // -1000 keeps the next pass from being skipped: at frame 0 the difference is 1000, above 30.
    _data = PointerEventData{};
    _processedFrame = -1;
    _idlePassFrame = -1000;
    _overInterface = false;
    _hovered.clear();
    _overlay.Reset();
}

}  // namespace engine
