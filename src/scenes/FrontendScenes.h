#pragma once
#include <memory>

class GameContent;

/// The front end's scenes ("Boot", "MainMenu", "HeroInfomation") and the content they show.
class FrontendScenes {
public:
    /// Keeps the content for the menus and the library, and registers the three scene builders.
    static void Register(std::shared_ptr<const GameContent> content);
    /// The content handed to Register (none before).
    static const GameContent* Content();
};
