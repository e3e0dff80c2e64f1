#pragma once
#include <vector>

#include "board/ITouchEventListener.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "match/Singleton.h"

namespace engine {
class Camera;
}

/// One registered listener with its priority. The listener is a scene component; its Ref makes a
/// destroyed one read as gone, so it is skipped and never called.
struct TouchEventListener {
    engine::Ref<engine::Object> owner;
    int priority = 0;
    ITouchEventListener* Listener() const;
};

/// Turns the first finger into pressed, moved and released events on the ground plane for the
/// registered listeners, highest priority first. Broadcast mode (the match's) gives every event
/// to every listener; priority mode gives a touch to the first listener that takes its press.
/// Lives across scenes; the scene controller calls OnUpdate once a frame.
class TouchManager : public Singleton<TouchManager> {
public:
    TouchManager() { _listeners.reserve(10); }

    /// Keeps the list in descending priority; a newcomer goes ahead of older equals. Only scene
    /// components can listen (anything else is refused with a log line).
    void AddEventListener(ITouchEventListener* listener, int priority);
    void RemoveEventListener(ITouchEventListener* listener);
    static void SafeRemoveEventListener(ITouchEventListener* listener);

    /// False while the pointer is over the interface; then a picked-up hero goes back.
    bool CanTouch();
    void OnUpdate();
    static bool IsPointerOverUIObject();
    /// The main camera's screen-to-world point with z = 0.
    engine::Vector3 ScreenToWorldPoint(const engine::Vector2& screenPosition) const;

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool v) { _isEnabled = v; }
    bool IsMutilListener() const { return isMutilListener; }
    void SetIsMutilListener(bool v) { isMutilListener = v; }
    void SetCamera(engine::Camera* camera);
    /// The camera the ground rays come from: the one set, else the main camera.
    engine::Camera* GetCamera() const;
    const std::vector<TouchEventListener>& Listeners() const { return _listeners; }

private:
    void UpdateMultiListener();
    void UpdatePriorityListener();
    /// Live listeners in list order (a copy: a handler may register another).
    std::vector<ITouchEventListener*> LiveListeners() const;

    engine::Ref<engine::Camera> _camera;
    engine::Plane _plane{engine::Vector3{0.f, 1.f, 0.f}, engine::Vector3{0.f}};
    std::vector<TouchEventListener> _listeners;
    engine::Ref<engine::Object> _listener;
    bool isMutilListener = true;
    bool _isEnabled = true;
};
