#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class CarouselView;
class Object;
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

    /// Wires a hero list to its cells: content and place of each CellHeroInfo cell, and a press on
    /// a cell selects it. `at` gives the hero of an index (nullptr outside the list); the listeners
    /// live as long as `owner`.
    static void Bind(engine::CarouselView* view, const engine::Object* owner, std::function<const HeroConfig*(int)> at);

protected:
    void OnEnable() override { UpdatePosition(currentPosition); }
};
