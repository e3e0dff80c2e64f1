#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

/// The menus' floating message ("Level is locked", "Coming soon"): shown under the pressed
/// element, it rises 30 units over 1 s and hides. A new message replaces the one on screen.
class MenuNotice : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    float _amountAddY = 30.f;
    float _duration = 1.f;

    void Show(const std::string& text, engine::Transform* parent, const engine::Vector3& anchoredPos3D);
    /// The message while it is shown, else empty.
    std::string Shown() const;

protected:
    void OnDestroy() override;
};
