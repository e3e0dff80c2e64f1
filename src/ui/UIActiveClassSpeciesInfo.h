#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBase.h"
#include "ui/UIRowActiveClassSpecies.h"

/// The trait panel: one row per species and per class on the player's board, in the order they
/// are first met. Opening it pauses the match.
class UIActiveClassSpeciesInfo : public UIBase {
public:
    static constexpr float kFadeTime = 0.5f;

    struct Layout {
        engine::Ref<engine::CanvasGroup> m_canvasGroup;
        engine::Prefab m_row;
        engine::Ref<engine::Transform> rowParent;
        /// Rows per column: further rows start the next column.
        int rowsPerColumn = 6;
        engine::Vector2 rowStep{420.f, -100.f};
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    void Show();
    void Hide();
    void OnCloseClicked() { Hide(); }
    void CreateData();
    void ClearData();
    bool IsShowing() const { return _isShowing; }
    /// Row keys in the order the rows were made.
    const std::vector<std::string>& RowOrder() const { return _order; }
    UIRowActiveClassSpecies* Row(const std::string& key) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UIRowActiveClassSpecies* AddRow(const std::string& key);
    Layout _ui;
    std::map<std::string, engine::Ref<UIRowActiveClassSpecies>> m_specsClass;
    std::vector<std::string> _order;
    engine::TweenHandle _fade;
    bool _isShowing = false;
};
