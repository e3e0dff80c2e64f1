/*
 * Builds interface pieces in layers: Node creates and places an object, Panel and Label put a
 * graphic on it, and MakeButton joins a panel, a click handler and a caption. The component is
 * what most builders return; callers reach its object through it to hang children below.
 */
#include "scenes/UiKit.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/PressFeedback.h"

namespace UiKit {

engine::GameObject* Node(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = go->rectTransform();
    // A stretched piece takes nothing else from `place`: its anchor, pivot, position and size are
    // ignored.
    if (place.stretch) {
        rect->StretchFull();
    } else {
        // Both anchors share one point, so the piece does not grow with its parent and sizeDelta
        // can hold its plain size.
        rect->SetAnchors(place.anchor, place.anchor);
        rect->pivot = place.pivot;
        rect->anchoredPosition = place.pos;
        rect->sizeDelta = place.size;
    }
    return go;
}

engine::Image* Panel(const std::string& name, engine::Transform* parent, const Place& place, const engine::Color& color,
                     const std::string& sprite) {
    engine::GameObject* go = Node(name, parent, place);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteAtlas::Get(sprite));
    // Slicing keeps the corners and borders of these sprites at their own size when the panel
    // grows. Other names, such as "circle", are left at the image's default type; a new bordered
    // sprite has to be added here.
    if (sprite == "rounded" || sprite == "bar" || sprite == "roundedOutline") image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const Place& place, const std::string& text,
                    int size, const engine::Color& color, engine::TextAnchor align, bool bold) {
    engine::GameObject* go = Node(name, parent, place);
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetBold(bold);
    return label;
}

engine::Button* MakeButton(const std::string& consoleName, engine::Transform* parent, const Place& place,
                           const std::string& caption, const engine::Color& color, std::function<void()> onClick,
                           int fontSize) {
    engine::Image* bg = Panel("Button " + consoleName, parent, place, color);
    auto* button = bg->gameObject()->AddComponent<engine::Button>();
    button->SetConsoleName(consoleName);
    button->SetTargetGraphic(bg);
    // Calling an empty std::function throws, so a missing handler is not registered. A caller may
    // pass none and add a listener to the returned button later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // An empty caption creates no label child, which leaves the face free for other content.
    if (!caption.empty()) Label("Caption", bg->transform(), Place::Fill(), caption, fontSize, Colors::Text, engine::TextAnchor::MiddleCenter, true);
    PressFeedback::Attach(button);
    return button;
}

engine::GameObject* Screen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = Node(name, parent, Place::Fill());
    go->AddComponent<engine::CanvasGroup>();
    return go;
}

}  // namespace UiKit
