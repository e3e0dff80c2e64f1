#pragma once

namespace engine {

/// The frame clock. Game logic always advances in fixed steps of 1/60 s, windowed or headless,
/// so one match plays out the same in both; "real" time is the unscaled sum of those steps.
class Time {
public:
    static constexpr float kFixedStep = 1.f / 60.f;

    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float time() { return _time; }
    static float unscaledTime() { return _unscaledTime; }
    static float realtimeSinceStartup() { return _unscaledTime; }
    static float timeScale() { return _timeScale; }
    /// Negative scales are refused (kept at 0).
    static void SetTimeScale(float scale);
    static int frameCount() { return _frameCount; }
    static int targetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    /// Advances the clock by one fixed step; called by the frame loop.
    static void Step();
    static void Reset();

private:
    static inline float _deltaTime = 0.f;
    static inline float _unscaledDeltaTime = 0.f;
    static inline double _timeAcc = 0.0;
    static inline double _unscaledAcc = 0.0;
    static inline float _time = 0.f;
    static inline float _unscaledTime = 0.f;
    static inline float _timeScale = 1.f;
    static inline int _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

}  // namespace engine
