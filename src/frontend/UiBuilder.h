#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UITextNotification;

/// Small helpers that lay out the front end's screens in code (our stand-in for the editor's
/// layout). Positions and sizes are canvas units of the 1280 x 720 reference frame.
class UiBuilder {
public:
    /// A screen-space canvas; higher orders draw on top.
    static engine::GameObject* Canvas(const std::string& name, int sortingOrder);
    /// An interface object stretched over its parent.
    static engine::GameObject* Full(const std::string& name, engine::GameObject* parent);
    /// A Full object that needs `room` units (0: any): on a smaller screen, or a larger interface
    /// scale, what it holds is drawn smaller about the screen's centre instead of overlapping.
    static engine::GameObject* Fitted(const std::string& name, engine::GameObject* parent, engine::Vector2 room);
    /// An interface object anchored at `anchor` (0..1 of the parent) with the pivot at its centre.
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size);
    /// A tinted image (a rounded panel unless another sprite is named).
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                const std::string& sprite = "rounded");
    /// A full-parent image, for backgrounds and overlays.
    static engine::Image* Cover(const std::string& name, engine::GameObject* parent, engine::Color color);
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& text, int fontSize,
                               engine::Color color = engine::Color::White(),
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    /// A rounded button with a centred caption, pressed by the console as `consoleName`.
    static engine::Button* Button(const std::string& consoleName, engine::GameObject* parent, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                                  engine::Color color, int fontSize = 24);
    /// The screen's floating message on a dark plate, as wide as `width`: the text is drawn
    /// smaller rather than run past it. Hidden until its first message.
    static UITextNotification* Notice(engine::GameObject* parent, float width, int fontSize);
    /// A stat line of the hero screens: a muted caption on the left, the bold value (returned) on the right.
    static engine::Text* StatRow(engine::GameObject* panel, const std::string& name, const std::string& caption, float y);

    // The front end's palette.
    static constexpr engine::Color kInk{0.07f, 0.08f, 0.12f, 1.f};
    static constexpr engine::Color kPanel{0.13f, 0.15f, 0.22f, 0.94f};
    static constexpr engine::Color kPanelLight{0.20f, 0.23f, 0.33f, 1.f};
    static constexpr engine::Color kAccent{0.98f, 0.76f, 0.25f, 1.f};
    static constexpr engine::Color kAction{0.22f, 0.62f, 0.92f, 1.f};
    static constexpr engine::Color kMuted{0.62f, 0.66f, 0.76f, 1.f};
};
