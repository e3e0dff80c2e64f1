#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The question asked before a level starts while a saved match waits to be continued: a new
/// match replaces the saved one, so the player chooses. START deletes the save and starts the
/// level; KEEP closes the question and keeps it.
class UIStartOverPopup : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> text;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }
    /// Shows the question about the saved match described as `saved`; START runs `start`.
    void Ask(const std::string& saved, std::function<void()> start);
    void OnStart();
    void OnKeep();
    bool IsShowing() const;

protected:
    void Awake() override;

private:
    Layout _ui;
    std::function<void()> _start;
};
