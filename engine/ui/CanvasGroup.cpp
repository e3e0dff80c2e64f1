/*
 * Works out how nested groups combine at an object, and re-tints the selectables under a group
 * when its interactable flag changes.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetInteractable(bool v) {
    if (_interactable == v) return;
    _interactable = v;
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->ApplyTint();
}

CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
    // Collect from the object upwards, stopping after a group that ignores its parents.
    std::vector<const CanvasGroup*> groups;
    bool stop = false;
    for (Transform* t = go->transform(); t && !stop; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // Only the outer loop reads the stop flag, so other groups on the same object still
            // count after one that ignores its parents.
            groups.push_back(g);
            if (g->ignoreParentGroups()) stop = true;
        }
    State s;
    for (const CanvasGroup* g : groups) {
        // Groups of 0.5 and 0.4 give 0.2.
        s.alpha *= g->alpha();
        s.interactable = s.interactable && g->interactable();
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
    }
    return s;
}

}  // namespace engine
