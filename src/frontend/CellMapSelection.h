#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class MapDataSelection;

/// One map of the menu carousel: picture, title, description and a highlight that glows as the
/// cell nears the middle (cyan for the selected map).
class CellMapSelection : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  // the highlight
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Text> m_description;
    float currentPosition = 0.f;

    void UpdateContent(const MapDataSelection& map, bool selected);
    /// Gives the cell its look for its place along the carousel (0..1, 0.5 the middle).
    void UpdatePosition(float position);

protected:
    void OnEnable() override { UpdatePosition(currentPosition); }
};
