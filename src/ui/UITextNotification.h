#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

/// The one floating message of a match ("Not enough coins"). A new message replaces the one on
/// screen: it rises a little and hides.
class UITextNotification : public engine::Behaviour {
public:
    /// The template the battle manager creates the message from.
    static void SetPrefab(engine::Prefab prefab) { Template() = std::move(prefab); }
    static const engine::Prefab& GetPrefab() { return Template(); }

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
    static engine::Prefab& Template() {
        static engine::Prefab p;
        return p;
    }
    engine::Ref<engine::RectTransform> _myRect;
    engine::Ref<engine::Text> _text;
};
