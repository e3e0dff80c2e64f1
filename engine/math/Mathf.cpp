/*
 * Rounds and compares floats and converts between Euler angles and quaternions. The matrix terms
 * in ToEuler hold only for the qy * qx * qz product built by Euler, so the two must change
 * together.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

bool Mathf::Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger value: 1000 and 1000.0005 match, since 0.0005 is below
    // 0.001.
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1754944e-38f * 8.f);
}

Quaternion Mathf::Euler(const Vector3& d) {
    Quaternion qx = glm::angleAxis(d.x * Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(d.y * Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(d.z * Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

static float Normalise360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0.f) r += 360.f;
    // Adding 360 to a tiny negative can round to 360 itself, which must become 0.
    if (r >= 360.f - 1e-4f) r = 0.f;
    return r;
}

Vector3 Mathf::ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    sx = Clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Near 90 degrees of pitch the terms below shrink to zero; (90, 30, 10) comes back as (90, 20,
    // 0).
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Normalise360(x * Rad2Deg), Normalise360(y * Rad2Deg), Normalise360(z * Rad2Deg)};
}

}  // namespace engine
