#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

/// A component the frame loop calls: Start once before its first Update, then Update and
/// LateUpdate every frame while it is active and enabled.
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

private:
    friend class World;
    friend class GameObject;
    bool _enabled = true;
    bool _started = false;
    uint64_t _attachOrder = 0;  // starts go in attach order
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    int _loopIndex[2] = {-1, -1};  // slots in the frame loop's Update and LateUpdate lists
};

}  // namespace engine
