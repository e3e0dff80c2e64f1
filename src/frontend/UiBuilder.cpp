/*
 * Builds interface objects in layers: Full and Box create a placed object under a parent, and the
 * image, text, button and notice helpers put components on one of those. A screen begins with
 * Canvas, whose object is then passed down as the parent. A parent must not be null, because its
 * transform is read straight away. The component helpers return the component they added, so a
 * caller can go on adjusting it.
 */
#include "frontend/UiBuilder.h"

#include "engine/core/RectTransform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/PressFeedback.h"
#include "ui/UITextNotification.h"

using engine::GameObject;
using engine::Vector2;

GameObject* UiBuilder::Canvas(const std::string& name, int sortingOrder) {
    // Runs before anything is built under the canvas, since Panel looks its sprites up in the
    // atlas by name.
    engine::SpriteAtlas::AddBuiltins();
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Whole-screen layouts: the interface scale grows them only as far as the screen has room.
    canvas->SetMinimumUnits(canvas->referenceResolution());
    return go;
}

GameObject* UiBuilder::Full(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    go->rectTransform()->StretchFull();
    return go;
}

GameObject* UiBuilder::Fitted(const std::string& name, GameObject* parent, Vector2 room) {
    GameObject* go = Full(name, parent);
    go->rectTransform()->minimumSize = room;
    return go;
}

GameObject* UiBuilder::Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    auto* rt = go->rectTransform();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the box's
    // real size and anchoredPosition is the offset of its centre from that point.
    rt->SetAnchors(anchor, anchor);
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

engine::Image* UiBuilder::Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                engine::Color color, const std::string& sprite) {
    auto* image = Box(name, parent, anchor, position, size)->AddComponent<engine::Image>();
    if (!sprite.empty()) {
        image->SetSprite(engine::SpriteAtlas::Get(sprite));
        // Slicing keeps the border's corners unstretched at any panel size, and it needs a sprite
        // that has a border. An empty name skips the lookup and leaves a plain tinted rectangle.
        if (image->sprite() && image->sprite()->hasBorder()) image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

engine::Image* UiBuilder::Cover(const std::string& name, GameObject* parent, engine::Color color) {
    auto* image = Full(name, parent)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* UiBuilder::Label(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               const std::string& text, int fontSize, engine::Color color, engine::TextAnchor align) {
    auto* label = Box(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(align);
    return label;
}

UITextNotification* UiBuilder::Notice(GameObject* parent, float width, int fontSize) {
    // The plate's height follows the font: size 28 gives 52 units. The text is 16 units narrower
    // than the plate, which leaves 8 free on each side.
    const Vector2 size(width, static_cast<float>(fontSize) + 24.f);
    engine::Image* plate = Panel("Notification", parent, {0.5f, 0.5f}, {0.f, 0.f}, size, kInk.WithAlpha(0.95f));
    engine::Text* text = Label("Text", plate->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, size - Vector2(16.f, 0.f), "", fontSize, kAccent);
    text->SetBold(true);
    text->SetShrinkToFit(true);
    return plate->gameObject()->AddComponent<UITextNotification>();
}

engine::Button* UiBuilder::Button(const std::string& consoleName, GameObject* parent, Vector2 anchor, Vector2 position,
                                  Vector2 size, const std::string& caption, engine::Color color, int fontSize) {
    // The console name also becomes the object's name, and the face is both the button's body and
    // its target graphic.
    engine::Image* face = Panel(consoleName, parent, anchor, position, size, color);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->SetConsoleName(consoleName);
    button->SetTargetGraphic(face);
    PressFeedback::Attach(button);
    // An empty caption creates no text child, which leaves the face free for other content.
    if (!caption.empty()) {
        engine::Text* text = Label("Caption", face->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, size, caption, fontSize);
        text->SetBold(true);
    }
    return button;
}

engine::Text* UiBuilder::StatRow(GameObject* panel, const std::string& name, const std::string& caption, float y) {
    // The caption spans x -150 to 10 and the value 10 to 150, so the two meet without overlapping
    // in a row 300 units wide.
    Label(name + "Caption", panel, {0.5f, 1.f}, {-70.f, y}, {160.f, 36.f}, caption, 22, kMuted, engine::TextAnchor::MiddleLeft);
    engine::Text* value = Label(name, panel, {0.5f, 1.f}, {80.f, y}, {140.f, 36.f}, "", 26, engine::Color::White(), engine::TextAnchor::MiddleRight);
    value->SetBold(true);
    return value;
}
