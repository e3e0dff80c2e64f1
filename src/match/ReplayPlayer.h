#pragma once

/// Plays a recorded match back (placeholder until the replay player lands in this file).
class ReplayPlayer {
public:
    static bool IsPlaying() { return _playing; }

private:
    static inline bool _playing = false;
};
