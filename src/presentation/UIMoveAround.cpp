/*
 * Records the local positions of the points at Start, then loops a tween through them; later
 * movement of the points has no effect until Start runs again.
 */
#include "presentation/UIMoveAround.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

void UIMoveAround::Start() {
    _pathPoints.clear();
    for (auto& p : points)
        if (engine::Transform* t = p.Get()) _pathPoints.push_back(t->localPosition());
    Move();
}

void UIMoveAround::Move() {
    // Stops the previous lap so that two tweens do not drive the same transform.
    _tween.Kill();
    if (_pathPoints.empty()) return;
    transform()->SetLocalPosition(_pathPoints.front());
    if (_pathPoints.size() < 2) return;
    // Straight segments sampled finely: the path runs at one speed through every corner.
    std::vector<engine::Vector3> samples;
    // Sampling starts at s = 1 because the object already stands on the first point; three points
    // give 20 samples. No segment leads from the last point back to the first.
    for (size_t i = 1; i < _pathPoints.size(); ++i)
        for (int s = 1; s <= kSamplesPerSegment; ++s) {
            float f = static_cast<float>(s) / kSamplesPerSegment;
            samples.push_back(_pathPoints[i - 1] + (_pathPoints[i] - _pathPoints[i - 1]) * f);
        }
    _tween = engine::Tween::DOPath(transform(), std::move(samples), duration, true);
    _tween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void UIMoveAround::OnDestroy() {
    _tween.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}
