#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Says what a thing on the match screen is and does when the mouse rests on it or a finger
/// holds it: trait icons, shop cards, heroes on the bench and the board, the top bar's buttons
/// (with their keys) and its figures. The texts come from the catalogue. It lives on a canvas
/// above every other one and keeps its panel inside the screen.
class TooltipService : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::Image> panel;
        engine::Ref<engine::Text> text;
    };
    void SetLayout(Layout layout);

    static constexpr float kDelay = 0.5f;        // real seconds of rest before it shows
    static constexpr float kMoveSlop = 8.f;      // reference pixels the pointer may wander
    static constexpr float kWidth = 340.f;       // canvas units
    static constexpr float kLineHeight = 20.f;

    /// What the tooltip says about the thing at a screen point (empty: nothing to say).
    static std::string Describe(const engine::Vector2& screen);
    /// Shows `text` beside a screen point, moved inside the screen as needed.
    void ShowAt(const engine::Vector2& screen, const std::string& text);
    void Hide();
    bool IsShowing() const { return _showing; }
    const std::string& ShownText() const { return _shown; }
    /// The panel's rectangle in screen pixels.
    engine::Rect PanelScreenRect() const;

protected:
    void Update() override;

private:
    Layout _ui;
    engine::Vector2 _restAt{-1.f, -1.f};
    float _rest = 0.f;
    bool _showing = false;
    std::string _shown;
};
