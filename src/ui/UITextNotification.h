#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "ui/ClassPrefab.h"

/// The one floating message of a screen ("Not enough coins"). A new message replaces the one on
/// screen: it rises a little and hides. It is drawn over everything else on the screen it was
/// built on (or, built outside the interface, on the canvas of what it is shown at), and kept
/// whole inside the screen, rise included. It never catches the pointer.
class UITextNotification : public engine::Behaviour, public ClassPrefab<UITextNotification> {
public:
    /// Shows `text` with its centre `offset` canvas units from the centre of `at` (none: from the
    /// centre of the screen it is drawn on), moved in as far as the screen's edges ask.
    void Show(const std::string& text, engine::Transform* at, const engine::Vector3& offset);
    /// The message while it shows, else empty.
    std::string ShownText() const;
    bool IsShowing() const;

    float _amountAddY = 30.f;
    float _duration = 1.f;
    /// Room kept between the message and the screen's edges, in canvas units.
    static constexpr float kEdgeMargin = 8.f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The interface object the message is drawn on when shown at `at`.
    engine::RectTransform* Layer(engine::Transform* at) const;

    engine::Ref<engine::RectTransform> _myRect;
    engine::Ref<engine::RectTransform> _layer;
    engine::Ref<engine::Text> _text;
};
