#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEvents.h"

/// A press zoom on a button: pressing grows the target to 1.1 times its scale over 0.1 s,
/// releasing (or leaving while pressed) shrinks it back. Runs on real time, so it works while
/// the game is paused.
class ButtonZoom : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    static constexpr float kDuration = 0.1f;
    static constexpr float kSizeRatio = 1.1f;

    /// The object that zooms; its own object when empty.
    engine::Ref<engine::Transform> _targetTransform;

    /// Zooms `target` (its own object when none) from now on, from the target's present scale.
    void SetTargetTransform(engine::Transform* target);

    bool IsEnable() const { return _isEnable; }
    /// Stores the switch, marks the button up and shrinks it back.
    void SetIsEnable(bool enable);
    bool IsDown() const { return _isDown; }
    const engine::TweenHandle& tween() const { return _tween; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    /// The finger was taken away (as a release).
    void OnCancel() { Release(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool CanZoom() const;
    void Prepare();
    void Release();
    engine::Transform* Target() const;
    engine::TweenHandle _tween;
    engine::Vector3 _baseScale{1.f};
    bool _isEnable = true;
    bool _isDown = false;
};
