#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// Float helpers with the conventions the game's formulas were written against.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
    /// Rounds halves to the even neighbour, as the game's money formulas expect.
    static int RoundToInt(float v);
    static bool Approximately(float a, float b);

    /// Euler angles in degrees, applied Z, then X, then Y (the editor's convention).
    static Quaternion Euler(const Vector3& degrees);
    /// Inverse of Euler; each angle in [0, 360).
    static Vector3 ToEuler(const Quaternion& q);
};

}  // namespace engine
