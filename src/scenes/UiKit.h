#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Small builders for the match screen's interface pieces: placed rectangles, panels, labels and
/// buttons in one consistent look (dark panels, light text, gold accents).
namespace UiKit {

/// Where a piece sits in its parent: one anchor point (or a stretch), pivot, position and size.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 pos{0.f, 0.f};
    engine::Vector2 size{100.f, 100.f};
    bool stretch = false;

    static Place At(engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) { return {anchor, anchor, pos, size, false}; }
    static Place Center(engine::Vector2 pos, engine::Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, size, false}; }
    static Place Fill() { return {{0.f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, true}; }
};

/// The reference frame every whole-screen layout is made for, in canvas units.
inline const engine::Vector2 kReference{1280.f, 720.f};
/// The fewest units the match screen's layout (top bar, side buttons, shop, bench) and the menu's,
/// the level list's and the library's still hold without overlaps: the reference frame at 125 %.
inline const engine::Vector2 kMatchMinimum{1024.f, 576.f};

namespace Colors {
inline const engine::Color Panel = engine::Color::FromBytes(24, 30, 44, 235);
inline const engine::Color PanelLight = engine::Color::FromBytes(44, 54, 76, 240);
inline const engine::Color Text = engine::Color::FromBytes(236, 240, 248);
inline const engine::Color Dim = engine::Color::FromBytes(160, 170, 190);
inline const engine::Color Gold = engine::Color::FromBytes(246, 196, 64);
inline const engine::Color Button = engine::Color::FromBytes(58, 110, 190);
inline const engine::Color Go = engine::Color::FromBytes(70, 170, 90);
inline const engine::Color Danger = engine::Color::FromBytes(200, 70, 60);
inline const engine::Color Shade = engine::Color(0.f, 0.f, 0.f, 0.6f);
}  // namespace Colors

/// What a builder of screens reaches for, taken in at once with `using namespace UiKit::Builder;`:
/// the engine's interface types, the placements and colours, and the anchor points of a parent.
namespace Builder {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using UiKit::Place;
namespace C = UiKit::Colors;
inline const Vector2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f};
inline const Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
inline const Vector2 kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
}  // namespace Builder

engine::GameObject* Node(const std::string& name, engine::Transform* parent, const Place& place);
/// A rounded panel (nine-slice), or a plain colour with sprite "pixel".
engine::Image* Panel(const std::string& name, engine::Transform* parent, const Place& place, const engine::Color& color,
                     const std::string& sprite = "rounded");
engine::Text* Label(const std::string& name, engine::Transform* parent, const Place& place, const std::string& text,
                    int size, const engine::Color& color = Colors::Text,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = false);
/// A button with a centred caption; `consoleName` is the name the console presses it by.
engine::Button* MakeButton(const std::string& consoleName, engine::Transform* parent, const Place& place,
                           const std::string& caption, const engine::Color& color, std::function<void()> onClick,
                           int fontSize = 22);
/// A screen's fade group over a full-screen node.
engine::GameObject* Screen(const std::string& name, engine::Transform* parent);

}  // namespace UiKit
