#pragma once
#include <string>

/// How large the whole interface is drawn: 100 %, 125 % or 150 % (every canvas; the board itself
/// keeps its size). The player's choice is stored; `--set ui.scale=N` chooses one for a run
/// without storing it, and a replay being watched shows the scale it was recorded at.
class InterfaceScale {
public:
    static constexpr const char* kPrefKey = "InterfaceScale";
    static constexpr int kChoices[] = {100, 125, 150};

    static bool IsValid(int percent) { return percent == 100 || percent == 125 || percent == 150; }
    /// The stored choice; 100 when absent or not a valid scale.
    static int Stored();
    /// The scale in effect now.
    static int Current() { return _current; }
    /// Takes the run's scale: the `ui.scale` setting when it names one, else the stored choice.
    static void Load();
    /// The player's choice: stored and applied at once (while a replay plays, applied only).
    /// False, with nothing changed, unless 100, 125 or 150.
    static bool Set(int percent);
    /// 100 -> 125 -> 150 -> 100, as Set.
    static void Cycle();
    /// Applies a scale without storing it (a replay's own).
    static void Override(int percent);
    /// "125 %".
    static std::string Text(int percent);
    static void Reset();

private:
    static inline int _current = 100;
};
