#pragma once

class UITopHud;

/// Builds the interface of the "MainGame" scene around the top bar: the canvas with its screen
/// registry, the bar's widgets and buttons, the trait bar, the hit point panel, the level popup,
/// the hero information panel, the trait panel, the exit, tutorial and defeat popups, the
/// floating message and the debug layer; and registers the templates the match makes at run time
/// (unit bars, floating numbers, trait icons, the settings and level-completed popups).
class MatchHud {
public:
    static constexpr int kCanvasOrder = 10;
    /// Above the shop's canvas (20).
    static constexpr int kPopupCanvasOrder = 30;
    static void Build(UITopHud* hud);
    /// The run-time templates alone (tests that build pieces by hand).
    static void RegisterTemplates();
};
