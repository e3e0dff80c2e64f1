#pragma once
#include <string>

/// How fast a match runs: 1, 2 or 4 fixed 1/60 s logic steps per displayed frame. A step never
/// gets longer, so one seed and one set of inputs give the same match at every speed. The
/// player's choice is stored and applies in every match; outside a match frames run one step.
/// A replay being watched sets its own speed without touching the stored choice.
class BattleSpeed {
public:
    static constexpr const char* kKey = "BattleSpeed";

    static bool IsValid(int speed) { return speed == 1 || speed == 2 || speed == 4; }
    /// The stored choice; 1 when absent or not a valid speed.
    static int Stored();
    /// The speed now in effect: the running match's, else the stored choice.
    static int Current();
    /// Stores the choice and applies it in a running match; false (nothing changes) unless 1, 2 or 4.
    static bool Set(int speed);
    /// 1 -> 2 -> 4 -> 1, stored.
    static void Cycle();
    /// Applies a speed to the running match without storing it (replays).
    static bool Override(int speed);
    /// "1×", "2×", "4×".
    static std::string Text(int speed);

    /// The match scene starts: its frames run at the stored speed.
    static void EnterMatch();
    /// The match scene goes: frames are single steps again.
    static void LeaveMatch();
    static bool InMatch() { return _inMatch; }

private:
    static void Apply(int speed);
    static inline bool _inMatch = false;
    static inline int _current = 1;
};
