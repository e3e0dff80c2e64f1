/*
 * Registers the scene's active screens at start-up.
 */
#include "ui/UIInterface.h"

#include "engine/core/GameObject.h"

void UIInterface::Awake() {
    _instance = this;
    m_interfaces.clear();
    for (UIBase* screen : gameObject()->GetComponentsInChildren<UIBase>(false)) m_interfaces.emplace_back(screen);
}

void UIInterface::OnDestroy() {
    // A newer registry may already have taken the place; leave it alone.
    if (_instance.Get() == this) _instance.Reset();
}
