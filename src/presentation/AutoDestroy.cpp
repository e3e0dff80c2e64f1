#include "presentation/AutoDestroy.h"

#include "presentation/SceneObjectHelper.h"

void AutoDestroy::OnEnable() {
    _wait.Kill();
    engine::Ref<AutoDestroy> self = this;
    _wait = SceneObjectHelper::DelayCall(gameObject(), _delay, [self] {
        if (AutoDestroy* a = self.Get()) a->OnFinish();
    });
}

// A hidden effect does not count down; showing it again starts a fresh wait.
void AutoDestroy::OnDisable() { _wait.Kill(); }
