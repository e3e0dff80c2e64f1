#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetInteractable(bool v) {
    if (_interactable == v) return;
    _interactable = v;
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->ApplyTint();
}

CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
    // From the object upwards, stopping after a group that ignores its parents. Buttons ask
    // this often: no list is built on the way.
    State s;
    bool stop = false;
    for (Transform* t = go->transform(); t && !stop; t = t->parent())
        for (const auto& c : t->gameObject()->Components()) {
            if (!c->IsAlive()) continue;
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g) continue;
            s.alpha *= g->alpha();
            s.interactable = s.interactable && g->interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
            if (g->ignoreParentGroups()) stop = true;
        }
    return s;
}

}  // namespace engine
