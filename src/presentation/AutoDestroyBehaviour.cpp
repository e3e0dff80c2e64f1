#include "presentation/AutoDestroyBehaviour.h"

void AutoDestroyBehaviour::OnFinish() {
    // Once only: a timer and an animation end may both arrive in one frame.
    if (_finished || !IsAlive()) return;
    _finished = true;
    engine::GameObject* go = gameObject();
    if (_callback) _callback(go);
    engine::Object::Destroy(go);
}
