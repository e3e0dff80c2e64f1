#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIBase.h"

/// The screen registry of one scene. At start-up it collects every screen (UIBase) on its own
/// object and the descendants active then, in hierarchy order; screens made inactive before
/// that are never registered. Instance is the registry of the current scene.
class UIInterface : public engine::Behaviour {
public:
    static UIInterface* Instance() { return _instance.Get(); }

    /// The first registered screen that is a T, or nullptr.
    template <class T> T* GetInterface() const {
        // Watchers ask every frame, and the list is fixed once collected: the answer is kept per
        // type and registry. Screens only ever leave (their Ref reads empty), so a kept miss stays
        // a miss and a kept hit is looked for again only once its screen is gone.
        struct Kept {
            engine::Handle registry;
            engine::Ref<UIBase> screen;
            T* found = nullptr;
        };
        static Kept kept;
        if (!(kept.registry == GetHandle()) || (kept.found && !kept.screen)) {
            kept = {GetHandle(), nullptr, nullptr};
            for (auto& screen : m_interfaces)
                if (T* t = dynamic_cast<T*>(screen.Get())) {
                    kept = {GetHandle(), screen, t};
                    break;
                }
        }
        return kept.found;
    }
    /// Through the current registry; nullptr without one.
    template <class T> static T* Get() {
        UIInterface* ui = Instance();
        return ui ? ui->GetInterface<T>() : nullptr;
    }
    const std::vector<engine::Ref<UIBase>>& Interfaces() const { return m_interfaces; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UIInterface> _instance;
    std::vector<engine::Ref<UIBase>> m_interfaces;
};
