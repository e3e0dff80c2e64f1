#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class BillboardRenderer;
}

/// Fading copies of a flying projectile's picture at the places it passed a few frames ago, so
/// a small arrow or bolt reads as a streak along its path at the board's distance. The copies
/// are children of the projectile and go with it.
class ProjectileTrail : public engine::Behaviour {
public:
    static constexpr int kCopies = 2;
    /// Frames between one copy and the next.
    static constexpr int kSpacing = 3;

    /// Where the projectile's picture points, as the head's billboard is told.
    void Init(float artDegrees);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    static constexpr int kHistory = kCopies * kSpacing + 1;
    engine::Ref<engine::BillboardRenderer> _head;
    std::array<engine::Ref<engine::BillboardRenderer>, kCopies> _copies;
    std::array<engine::Vector3, kHistory> _history{};
    int _count = 0;
    int _next = 0;
    float _artDegrees = 45.f;
};
