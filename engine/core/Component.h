#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Something attached to a game object. Hooks run in this order: Awake when it is added to an
/// active object (or when its object first becomes active), OnEnable, ... OnDisable, OnDestroy.
class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& Name() const override;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    /// True when its object is active in the hierarchy and, for a behaviour, it is enabled.
    virtual bool isActiveAndEnabled() const;
    /// A RendererComponent: the draw walk visits every component of the world each frame.
    bool isRenderer() const { return _isRenderer; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    void OnLogicDestroy() override;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class RendererComponent;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _isBehaviour = false;    // set by Behaviour: the frame loop's casts need no type look-up
    bool _isRenderer = false;     // set by RendererComponent

public:
    /// A walk over many components may note here what this one is to it (0: not yet known), so
    /// it asks the type once per component instead of once per visit. Only the interface walk
    /// uses it.
    mutable unsigned char walkKind = 0;
};

}  // namespace engine
