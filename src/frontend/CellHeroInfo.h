#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class HeroConfig;

/// One hero of the library's list: name, "Class Species" and icon.
class CellHeroInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Text> m_classSpecsName;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_backgroundStatus;
    float currentPosition = 0.f;

    /// The icon changes only when the hero has one in the atlas.
    void UpdateContent(const HeroConfig& config, bool selected);
    void UpdatePosition(float position);

protected:
    void OnEnable() override { UpdatePosition(currentPosition); }
};
