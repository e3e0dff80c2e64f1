#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "ui/ClassPrefab.h"

/// The one floating message of a match ("Not enough coins"). A new message replaces the one on
/// screen: it rises a little and hides.
class UITextNotification : public engine::Behaviour, public ClassPrefab<UITextNotification> {
public:
    void Show(const std::string& text, engine::Transform* parent, const engine::Vector3& anchoredPos3D);
    /// The message while it shows, else empty.
    std::string ShownText() const;
    bool IsShowing() const;

    float _amountAddY = 30.f;
    float _duration = 1.f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> _myRect;
    engine::Ref<engine::Text> _text;
};
