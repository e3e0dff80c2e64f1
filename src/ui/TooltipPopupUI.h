#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

/// The trait description bubble of the trait bar (one per scene). Showing it again, or any new
/// press, closes it.
class TooltipPopupUI : public engine::Behaviour {
public:
    static TooltipPopupUI* Instance() { return _instance.Get(); }
    static constexpr float kShowTime = 0.1f;
    /// Interface pixels per world unit of the offset.
    static constexpr float kUnitPixels = 100.f;

    void SetText(engine::Text* text) { _textInfo = text; }
    void Construt(engine::RectTransform* target, const std::string& info);
    void OnShow(engine::RectTransform* target);
    void OnHide();
    void SetShow(bool isShow) { _isShowing = isShow; }
    bool IsShowing() const { return _isShowing; }
    std::string Text() const { return _textInfo ? _textInfo->text() : std::string(); }

    engine::Vector3 _offset{0.5f, 0.f, 0.f};

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TooltipPopupUI> _instance;
    bool _isShowing = false;
    engine::TweenHandle _fxShow;
    engine::Ref<engine::Text> _textInfo;
};
