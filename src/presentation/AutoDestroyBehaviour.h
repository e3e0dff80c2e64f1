#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Base of the self-removing effects: OnFinish hands the object to the callback, if one is
/// set, and then destroys it.
class AutoDestroyBehaviour : public engine::Behaviour {
public:
    using Callback = std::function<void(engine::GameObject*)>;
    void SetCallback(Callback cb) { _callback = std::move(cb); }
    void OnFinish();

private:
    Callback _callback;
    bool _finished = false;
};
