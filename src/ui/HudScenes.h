#pragma once

/// Scene changes the match screens ask for.
class HudScenes {
public:
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kMainGame = "MainGame";
    /// Back to the menu through the scene loader.
    static void LoadMenu();
    /// The match scene again, directly (play again).
    static void ReloadMatch();
};
