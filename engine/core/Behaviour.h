#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

/// A component the frame loop calls: Start once before its first Update, then Update and
/// LateUpdate every frame while it is active and enabled, and OnWillDraw whenever a picture of
/// the world is made.
class Behaviour : public Component {
public:
    Behaviour() { _isBehaviour = true; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const override;

protected:
    virtual void Start() {}
    // The empty bodies note that the behaviour has none, so the frame loop stops calling them.
    // Overrides must not call them.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    /// Runs before each picture is made (a window's frame, a screenshot), after the frame's
    /// updates, and never in a run that draws nothing: for work that changes only how things look.
    virtual void OnWillDraw() { _hasWillDraw = false; }

private:
    friend class World;
    friend class GameObject;
    bool _enabled = true;
    bool _started = false;
    uint64_t _attachOrder = 0;  // starts go in attach order
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasWillDraw = true;
    int _loopIndex[3] = {-1, -1, -1};  // slots in the Update, LateUpdate and draw lists
};

}  // namespace engine
