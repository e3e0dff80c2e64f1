#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UIBase.h"

/// The defeat popup: opens once when the crystal's hit points run out.
class UIResultPopup : public UIBase {
public:
    void SetRoot(engine::GameObject* root) { _root = root; }
    void Show();
    void Hide();
    void PlayAgain();
    /// Back to the menu's list of this map's levels.
    void BackToLevels();
    bool IsShowing() const { return m_isShowing; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _root;
    bool m_isShowing = false;
};
