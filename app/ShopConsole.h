#pragma once
#include <optional>
#include <string>

#include "Console.h"
#include "engine/math/Vector.h"

namespace ct {

/// The console's finger and button commands (press, move, release, tap, drag on cell:, slot:,
/// crystal, world: and screen: targets; click NAME), the bench and shop fields of dump and the
/// sell popup's entry of its popups field, and `bot NAME`, which hands the match to a built-in player. Touches go into the input feed and buttons through the event
/// system, exactly the way a finger reaches the game.
class ShopConsole {
public:
    ShopConsole(Console& console, ConsoleOutput& out);

    /// The screen point (pixels) of a target, or an error message.
    struct Target {
        engine::Vector2 screen{0.f};
        std::string error;
    };
    static Target Resolve(const std::string& target);
};

}  // namespace ct
