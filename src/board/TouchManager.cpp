/*
 * Reads the first finger once per update, turns it into a world position and passes it to
 * registered scene components. OnUpdate picks one of two paths: broadcast sends the event to all
 * live listeners, while priority mode remembers in _listener who took the press and sends later
 * moves and the release there alone. Both paths share the sorted _listeners list. Entries hold
 * Refs, so a destroyed component may stay in the list but is filtered out before dispatch.
 */
#include "board/TouchManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"

ITouchEventListener* TouchEventListener::Listener() const { return dynamic_cast<ITouchEventListener*>(owner.Get()); }

void TouchManager::AddEventListener(ITouchEventListener* listener, int priority) {
    // The interface carries no lifetime information, so the listener is cast to its engine object,
    // which a Ref can track.
    auto* object = dynamic_cast<engine::Object*>(listener);
    if (!object || !object->IsAlive()) {
        engine::Log::Error("touch: a listener must be a live scene component");
        return;
    }
    // Dead entries can never be called again; dropping them keeps the list short across scenes.
    std::erase_if(_listeners, [](const TouchEventListener& e) { return !e.owner; });
    TouchEventListener entry{object, priority};
    // Fast path for a priority below all the others. Otherwise the scan stops at the first entry
    // that is not higher: adding 5 to 10, 5, 3 stops at index 1 and gives 10, new 5, old 5, 3.
    if (_listeners.empty() || priority < _listeners.back().priority) {
        _listeners.push_back(entry);
        return;
    }
    auto at = _listeners.begin();
    while (at != _listeners.end() && at->priority > priority) ++at;
    _listeners.insert(at, entry);
}

void TouchManager::RemoveEventListener(ITouchEventListener* listener) {
    auto* object = dynamic_cast<engine::Object*>(listener);
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
        if (it->owner.Get() == object) {
            _listeners.erase(it);
            break;
        }
    // Also ends the listener's hold on a touch in progress, so priority mode sends it no further
    // moves or release.
    if (_listener.Get() == object) _listener.Reset();
}

void TouchManager::SafeRemoveEventListener(ITouchEventListener* listener) {
    if (Active()) Instance()->RemoveEventListener(listener);
}

bool TouchManager::IsPointerOverUIObject() { return engine::EventSystem::IsPointerOverGameObject(); }

// This is more than a query: over the interface it calls OnBack on the picked-up hero and then
// clears the selection. Call it only when that cancellation is wanted.
bool TouchManager::CanTouch() {
    if (!IsPointerOverUIObject()) return true;
    BattleManager* battle = BattleManager::Instance();
    if (Hero* hero = battle->HeroSelected()) {
        hero->OnBack();
        battle->SetHeroSelected(nullptr);
    }
    return false;
}

void TouchManager::SetCamera(engine::Camera* camera) { _camera = camera; }

engine::Camera* TouchManager::GetCamera() const {
    // A camera that was set but has since been destroyed reads as null here, so the main camera
    // takes over.
    if (engine::Camera* c = _camera.Get()) return c;
    return engine::Camera::main();
}

engine::Vector3 TouchManager::ScreenToWorldPoint(const engine::Vector2& screenPosition) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3{screenPosition.x, screenPosition.y, 0.f};
    engine::Vector3 p = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.f});
    p.z = 0.f;
    return p;
}

std::vector<ITouchEventListener*> TouchManager::LiveListeners() const {
    std::vector<ITouchEventListener*> out;
    out.reserve(_listeners.size());
    for (const TouchEventListener& e : _listeners)
        if (ITouchEventListener* l = e.Listener()) out.push_back(l);
    return out;
}

void TouchManager::OnUpdate() {
    if (isMutilListener)
        UpdateMultiListener();
    else
        UpdatePriorityListener();
}

// Positions come from a ray onto the plane y = 0. When there is no camera or the ray misses the
// plane, the frame's event is dropped before any listener hears of it.
void TouchManager::UpdateMultiListener() {
    if (!_isEnabled || _listeners.empty() || engine::Input::touchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Stationary) return;
    engine::Camera* camera = GetCamera();
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0.f});
    float enter = 0.f;
    if (!_plane.Raycast(ray, enter)) return;
    engine::Vector3 position = ray.GetPoint(enter);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!CanTouch()) return;
            // The loop walks a snapshot, so a listener added by a handler first hears the next
            // event. Each entry is asked IsAlive right before its call.
            for (ITouchEventListener* l : LiveListeners())
                if (dynamic_cast<engine::Object*>(l)->IsAlive()) l->OnTouchPressed(position);
            break;
        case engine::TouchPhase::Moved:
            // Moves skip the CanTouch test, so a drag passing over the interface keeps reporting
            // and the held hero is not sent back midway.
            for (ITouchEventListener* l : LiveListeners())
                if (dynamic_cast<engine::Object*>(l)->IsAlive()) l->OnTouchMoved(position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // A release over the interface reaches no listener; CanTouch has already sent the
            // picked-up hero back.
            if (!CanTouch()) return;
            for (ITouchEventListener* l : LiveListeners())
                if (dynamic_cast<engine::Object*>(l)->IsAlive()) l->OnTouchReleased(position);
            break;
        default:
            break;
    }
}

void TouchManager::UpdatePriorityListener() {
    if (!_isEnabled || _listeners.empty() || engine::Input::touchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    engine::Vector3 position = ScreenToWorldPoint(touch.position);
    auto current = [this]() { return dynamic_cast<ITouchEventListener*>(_listener.Get()); };
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // A new press starts without an owner, so a touch that nobody takes leaves moves and
            // release undelivered.
            _listener.Reset();
            for (ITouchEventListener* l : LiveListeners())
                if (l->OnTouchPressed(position)) {
                    _listener = dynamic_cast<engine::Object*>(l);
                    break;
                }
            break;
        case engine::TouchPhase::Moved:
            // Answering false gives up the touch: the owner is cleared, and its release will not
            // be reported either.
            if (ITouchEventListener* l = current())
                if (!l->OnTouchMoved(position)) _listener.Reset();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (ITouchEventListener* l = current()) {
                // Cleared before the call, so the manager already has no current owner while the
                // release handler runs.
                _listener.Reset();
                l->OnTouchReleased(position);
            }
            break;
        default:
            break;
    }
}
