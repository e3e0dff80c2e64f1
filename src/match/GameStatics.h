#pragma once

/// The game's process-wide state in one place: the object world, the event bus, and every
/// static registry the subsystems keep. Tests and simulated matches start from ResetAll().
class GameStatics {
public:
    /// Destroys every scene object (persistent ones too) and clears every static list and counter.
    static void ResetAll();
};
