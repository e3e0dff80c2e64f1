#pragma once
#include "engine/core/Prefab.h"

/// Builds the "MainMenu" scene: the main menu (map carousel, wallet, buttons) and the level
/// screen, with the screen registry on their canvas.
class MainMenuScene {
public:
    static constexpr const char* kName = "MainMenu";
    static void Register();
    static void Build();
    /// One carousel cell (a CellMapSelection).
    static engine::Prefab MapCell();
    /// One level cell (a CellLevelSelection), inactive until the level screen shows it.
    static engine::Prefab LevelCell();
};
