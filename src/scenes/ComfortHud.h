#pragma once

namespace engine {
class Transform;
}

/// The match screen's player comforts, kept apart from the main layout: the battle meters panel
/// with its log, the top bar's METERS and UNDO buttons, the keyboard and the tooltips.
class ComfortHud {
public:
    /// Tooltips lie over every other canvas of the match.
    static constexpr int kTooltipCanvasOrder = 100;
    /// `bar` is the top bar's own object, `popups` the canvas of the match's popups.
    static void Build(engine::Transform* bar, engine::Transform* popups);
    /// The settings popup's display rows: the colour-blind palette switch (`settings.palette`) at
    /// `paletteY` and the interface scale (`settings.scale`) at `scaleY` units from the panel's
    /// middle, `margin` units in from its sides.
    static void AddDisplayRows(engine::Transform* panel, float paletteY, float scaleY, float margin);
};
