/*
 * Describes the game's run-time objects as Prefab values: a name paired with a function that
 * builds a fresh object tree when it is run. Describing a template therefore creates no objects;
 * sprites are fetched and components added only when a copy is made. The private helpers assemble
 * the recurring shapes (trait row, modal popup, two-part effect), and the public methods fill them
 * with names, texts, colours and timings. Effects end in one of two ways: an AutoDestroy with a
 * fixed delay, or none at all, in which case something else has to remove the object.
 */
#include "scenes/PresentationTemplates.h"

#include "scenes/ArtTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/DamageEnemyEffect.h"
#include "presentation/AutoDestroy.h"
#include "presentation/PressFeedback.h"
#include "presentation/HeroPalette.h"
#include "presentation/ScaleEffect.h"
#include "scenes/IconPainter.h"
#include "scenes/SettingPopupTemplate.h"

namespace {

using engine::Color;
using engine::EffectRenderer;
using engine::GameObject;
using engine::Prefab;
using engine::Vector2;

// Adds the built-in shapes before every lookup, so a template copied before Install, or after the
// atlas was cleared, still finds its rounded sprite.
engine::SpritePtr Rounded() {
    engine::SpriteAtlas::AddBuiltins();
    return engine::SpriteAtlas::Get("rounded");
}

// Shapes are painted once; every template copy shares them.
const engine::SpritePtr& StarSprite() {
    // Painted when the first copy is made, not when the template is described. These three sprites
    // do not go through the list that Install adds to the atlas again; the statics here keep them
    // alive.
    static const engine::SpritePtr s = IconPainter::Star();
    return s;
}
const engine::SpritePtr& LineSprite() {
    static const engine::SpritePtr s = IconPainter::HpLine();
    return s;
}
const engine::SpritePtr& BulletSprite() {
    static const engine::SpritePtr s = IconPainter::Bullet();
    return s;
}

// A sprite in the world, not on a canvas. The order decides what covers what: the bar pieces use
// 12 and so draw over the archer's bullet at 5. A null sprite is accepted, which MiniIcon uses to
// leave the picture open.
GameObject* SpriteObject(const char* name, const engine::SpritePtr& sprite, Color color, int order) {
    GameObject* go = GameObject::Create(name);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(color);
    r->SetSortingOrder(order);
    return go;
}

// Sets position and size only; anchors and pivot stay as CreateUI left them. The object must come
// from CreateUI, because its RectTransform is used without a check.
engine::RectTransform* Place(GameObject* go, Vector2 pos, Vector2 size) {
    engine::RectTransform* rt = go->rectTransform();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// Sliced is meant for the rounded sprite, whose corners keep their shape while the rectangle is
// stretched. Icons and plain fills pass false and keep the image's default type.
engine::Image* AddImage(GameObject* go, const engine::SpritePtr& sprite, Color color, bool sliced) {
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    if (sliced) img->SetType(engine::Image::Type::Sliced);
    return img;
}

/// A pill button with a label; it zooms when pressed.
GameObject* MakeButton(engine::Transform* parent, const std::string& name, const std::string& label, Vector2 pos,
                       Vector2 size, Color color) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Place(go, pos, size);
    AddImage(go, Rounded(), color, true);
    PressFeedback::Attach(go->AddComponent<engine::Button>());
    // The label's box is as large as the button, so the caption is centred on it. No click
    // listener is added here; whoever uses the copy connects one.
    PresentationTemplates::Label(go->transform(), label, 26, Vector2(0.f), size, true, HeroPalette::Ink());
    return go;
}

/// A trait row: icon on the left, the count and the trait's name beside it.
Prefab TraitRow(const char* name) {
    // The closure copies the pointer and not the text, so the name must outlive the template. Both
    // callers pass string literals.
    return Prefab{name, [name] {
                      GameObject* root = GameObject::CreateUI(name);
                      Place(root, Vector2(0.f), {230.f, 52.f});
                      AddImage(root, Rounded(), HeroPalette::Slate().WithAlpha(0.88f), true);
                      GameObject* icon = GameObject::CreateUI("Icon", root->transform());
                      Place(icon, {-88.f, 0.f}, {42.f, 42.f});
                      // The row starts without a picture. Keeping the aspect stops an icon that is
                      // not square from being distorted in the 42 by 42 box once one is set.
                      AddImage(icon, nullptr, Color::White(), false)->SetPreserveAspect(true);
                      // Positions count from the row's centre: the icon covers -109 to -67, the
                      // count -60 to -20, and the name starts at -20. Widening one of them means
                      // moving the next.
                      auto* count = PresentationTemplates::Label(root->transform(), "0", 24, {-40.f, 0.f}, {40.f, 40.f}, true)
                                        ->GetComponent<engine::Text>();
                      // Label calls each of its objects "Label", so the two texts are renamed to
                      // be told apart by name.
                      count->gameObject()->SetName("Count");
                      auto* label =
                          PresentationTemplates::Label(root->transform(), "", 20, {50.f, 0.f}, {140.f, 40.f}, false, HeroPalette::Ink())
                              ->GetComponent<engine::Text>();
                      label->gameObject()->SetName("Name");
                      label->SetAlignment(engine::TextAnchor::MiddleLeft);
                      return root;
                  }};
}

/// A modal popup: a dim backdrop over the whole screen, a panel with a title, a body line and
/// its buttons (named after what they do), popping in.
Prefab Popup(const char* name, const char* title, const char* body, Color accent,
             std::vector<std::pair<std::string, std::string>> buttons) {
    // Captures by value: the button list is copied into the closure, because the argument is gone
    // by the time a copy is built. The name, title and body are kept as pointers and have to be
    // literals or live as long.
    return Prefab{name, [=] {
                      GameObject* root = GameObject::CreateUI(name);
                      root->rectTransform()->StretchFull();
                      root->AddComponent<engine::CanvasGroup>();
                      GameObject* backdrop = GameObject::CreateUI("Backdrop", root->transform());
                      // The backdrop is created before the panel so that the panel, as the later
                      // sibling, is drawn over it.
                      backdrop->rectTransform()->StretchFull();
                      AddImage(backdrop, nullptr, Color(0.f, 0.f, 0.f, 0.6f), false);
                      GameObject* panel = PresentationTemplates::Panel(root->transform(), "Panel", Vector2(0.f), {560.f, 340.f},
                                                                       HeroPalette::Slate());
                      // The effect sits on the panel and not on the root, so the dim backdrop
                      // covers the screen at full size while the panel pops in. A delay of zero
                      // starts it at once.
                      panel->AddComponent<ScaleEffect>()->_timeDelay = 0.f;
                      GameObject* band = GameObject::CreateUI("TitleBand", panel->transform());
                      // The panel reaches 170 units above its centre and the band covers 90 to
                      // 170, so the band lies flush with the top edge.
                      Place(band, {0.f, 130.f}, {560.f, 80.f});
                      AddImage(band, Rounded(), accent, true);
                      PresentationTemplates::Label(band->transform(), title, 38, Vector2(0.f), {520.f, 70.f}, true, HeroPalette::Ink())
                          ->SetName("Title");
                      PresentationTemplates::Label(panel->transform(), body, 24, {0.f, 20.f}, {500.f, 100.f}, false, HeroPalette::Ink())
                          ->SetName("Body");
                      // Centres the row of buttons around x = 0. Two buttons start at -110 and the
                      // second lands at 110, which leaves a gap of 20 between their widths of 200;
                      // a single button sits at 0.
                      float step = 220.f, x = -step * 0.5f * static_cast<float>(buttons.size() - 1);
                      // The first string of the pair becomes the object's name and the second its
                      // caption, so a caption can change without affecting code that looks the
                      // button up by name.
                      for (auto& [id, text] : buttons) {
                          MakeButton(panel->transform(), id, text, {x, -110.f}, {200.f, 64.f}, HeroPalette::SlateLight());
                          x += step;
                      }
                      return root;
                  }};
}

/// Two effects in one: a ground ring with a burst or sparks above it.
Prefab Fx2(const char* name, Color ring, Color burst, EffectRenderer::Kind top, float r1, float lifetime) {
    // Both parts must finish before the object goes. With a lifetime of 1.5 the ring runs 1.2 s
    // and the upper part 1.05 s, and AutoDestroy removes the root, and its child with it, at 1.5
    // s.
    return Prefab{name, [=] {
                      GameObject* go = GameObject::Create(name);
                      auto* base = go->AddComponent<EffectRenderer>();
                      base->SetKind(EffectRenderer::Kind::Ring);
                      base->SetColor(ring);
                      base->SetDuration(lifetime * 0.8f);
                      base->SetRadii(0.3f, r1);
                      // The second renderer gets a child of its own, so it can be lifted 0.6 above
                      // the ring and keep its own kind, colour and timing.
                      GameObject* upper = GameObject::Create("Burst", go->transform());
                      upper->transform()->SetLocalPosition({0.f, 0.6f, 0.f});
                      auto* fx = upper->AddComponent<EffectRenderer>();
                      fx->SetKind(top);
                      fx->SetColor(burst);
                      fx->SetDuration(lifetime * 0.7f);
                      // The upper part stays inside the ring: for an r1 of 3 it grows to 2.1.
                      fx->SetRadii(0.2f, r1 * 0.7f);
                      fx->SetCount(18);
                      go->AddComponent<AutoDestroy>()->_delay = lifetime;
                      return go;
                  }};
}

}  // namespace

// Duration is the length of one pass of the animation, lifetime the time until the object is
// removed. A one-shot effect needs a lifetime no shorter than its duration or it is cut off;
// FxDamaged, for example, plays 0.35 s and goes after 0.5 s. The name is kept as a pointer and
// must outlive the template.
Prefab PresentationTemplates::ShapeEffect(const char* name, EffectRenderer::Kind kind, Color color, float duration, float r0,
                                          float r1, bool loop, float lifetime, int count) {
    return Prefab{name, [=] {
                      GameObject* go = GameObject::Create(name);
                      auto* fx = go->AddComponent<EffectRenderer>();
                      fx->SetKind(kind);
                      fx->SetColor(color);
                      fx->SetDuration(duration);
                      fx->SetRadii(r0, r1);
                      fx->SetLoop(loop);
                      fx->SetCount(count);
                      // With a lifetime of zero no AutoDestroy is added, and the object stays
                      // until someone removes it. The looping slots below use this.
                      if (lifetime > 0.f) go->AddComponent<AutoDestroy>()->_delay = lifetime;
                      return go;
                  }};
}

// Returns the object and not its Text, so callers can rename it or fetch the component for further
// settings. Alignment is left at the component's default; TraitRow changes it for its name column.
GameObject* PresentationTemplates::Label(engine::Transform* parent, const std::string& text, int size, Vector2 pos,
                                         Vector2 box, bool bold, Color color) {
    GameObject* go = GameObject::CreateUI("Label", parent);
    Place(go, pos, box);
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetBold(bold);
    t->SetColor(color);
    return go;
}

GameObject* PresentationTemplates::Panel(engine::Transform* parent, const std::string& name, Vector2 pos, Vector2 size,
                                         Color color) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Place(go, pos, size);
    // The fill is sliced, so one rounded sprite serves panels of any proportion.
    AddImage(go, Rounded(), color, true);
    return go;
}

Prefab PresentationTemplates::HpLine() {
    return Prefab{"HpLine", [] { return SpriteObject("HpLine", LineSprite(), Color::White(), 12); }};
}

Prefab PresentationTemplates::ArcherBullet() {
    return Prefab{"ArcherBullet", [] { return SpriteObject("ArcherBullet", BulletSprite(), Color::White(), 5); }};
}

Prefab PresentationTemplates::Star() {
    return Prefab{"Star", [] { return SpriteObject("Star", StarSprite(), Color::White(), 12); }};
}

Prefab PresentationTemplates::MiniIcon() {
    // The bars set the species or class sprite on it.
    return Prefab{"MiniIcon", [] { return SpriteObject("MiniIcon", nullptr, Color::White(), 12); }};
}

Prefab PresentationTemplates::TextNotification() {
    return Prefab{"TextNotification", [] {
                      GameObject* root = GameObject::CreateUI("TextNotification");
                      Place(root, Vector2(0.f), {640.f, 64.f});
                      // The message floats over the game, so its background must not catch touches
                      // meant for what lies beneath.
                      AddImage(root, Rounded(), Color(0.08f, 0.09f, 0.11f, 0.82f), true)->SetRaycastTarget(false);
                      // Starts empty, to be filled when a message is shown. The template carries
                      // no UITextNotification component; ShopLayout::Build adds one to its copies
                      // when it is missing.
                      Label(root->transform(), "", 30, Vector2(0.f), {620.f, 56.f}, true, HeroPalette::Ink())->SetName("Text");
                      return root;
                  }};
}

// The two rows differ in their object name only. Icon, count and trait name are filled in on the
// copy.
Prefab PresentationTemplates::SpeciesUI() { return TraitRow("SpeciesUI"); }
Prefab PresentationTemplates::ClassUI() { return TraitRow("ClassUI"); }

Prefab PresentationTemplates::SettingPopup() { return SettingPopupTemplate::Build(); }

Prefab PresentationTemplates::PassedMissionPopup() {
    // The accent colours the title band alone; the panel and its buttons look the same in both
    // end-of-match popups.
    return Popup("PassedMissionPopup", "Level complete", "The crystal still stands.", Color::FromBytes(70, 150, 90),
                 {{"Home", "Home"}, {"Next", "Next"}});
}

Prefab PresentationTemplates::GameOverPopup() {
    return Popup("GameOverPopup", "Game over", "The crystal has fallen.", Color::FromBytes(170, 60, 55),
                 {{"Home", "Home"}, {"Replay", "Replay"}});
}

// The effect factory asks for every slot from 0 up to Count. One-shot slots pass a positive
// lifetime, while the looping rings pass 0 and belong to whoever spawned them. Colours with a
// fourth byte are translucent, as with 200 out of 255 for the damage burst.
Prefab PresentationTemplates::Effect(EffectsFactory::Slot slot) {
    using S = EffectsFactory::Slot;
    using K = EffectRenderer::Kind;
    const Color gold = HeroPalette::Gold();
    switch (slot) {
        case S::FxDamaged: return ShapeEffect("FxDamaged", K::Burst, Color::FromBytes(230, 90, 70, 200), 0.35f, 0.1f, 0.5f, false, 0.5f);
        case S::FxLose: return Fx2("FxLose", Color::FromBytes(200, 70, 60), Color::FromBytes(120, 120, 140), K::Burst, 3.f, 1.5f);
        case S::FxWin: return Fx2("FxWin", gold, Color::FromBytes(255, 240, 180), K::Sparks, 3.f, 1.5f);
        case S::FxGameOver:
            return Fx2("FxGameOver", Color::FromBytes(140, 40, 40), Color::FromBytes(60, 60, 70), K::Burst, 4.f, 2.f);
        // WithHalo takes a finished template and returns another, so the shape is described first
        // and the halo's kind chosen second. This one loops and has no lifetime, unlike
        // FxHeroLevelUp, which removes itself after 1 s.
        case S::FxLevelUp: return ArtTemplates::WithHalo(ShapeEffect("FxLevelUp", K::Ring, gold, 1.f, 0.3f, 1.5f, true, 0.f), ArtConfig::Effect::LevelUp);
        case S::FxEnemyDamage:
            return Prefab{"FxEnemyDamage", [] {
                              GameObject* go = GameObject::Create("FxEnemyDamage");
                              auto* fx = go->AddComponent<EffectRenderer>();
                              fx->SetKind(K::Sparks);
                              fx->SetColor(Color::FromBytes(255, 96, 70));
                              fx->SetRadii(0.1f, 0.4f);
                              // Loops because the flight has no fixed length here. For the same
                              // reason no AutoDestroy is added, since a fixed delay could remove
                              // the strike before it lands.
                              fx->SetLoop(true);
                              // The strike itself: it flies to the crystal and costs hit points on landing.
                              go->AddComponent<DamageEnemyEffect>();
                              return go;
                          }};
        case S::FxDamageText:
            return Prefab{"FxDamageText", [] {
                              GameObject* go = GameObject::Create("FxDamageText");
                              auto* text = go->AddComponent<engine::TextMesh>();
                              text->SetColor(Color::White());
                              text->SetFontSize(40);
                              // Far above the 12 of the bars and the 5 of the bullets, so damage
                              // numbers stay readable over them.
                              text->SetSortingOrder(1000);
                              // The floating number rises for 1.5 s; nothing else removes it.
                              go->AddComponent<AutoDestroy>()->_delay = 1.6f;
                              return go;
                          }};
        // The rings of levels 2 and 3 start at the same radius of 0.45; level 3 grows a little
        // wider, to 0.62 against 0.55, and pulses faster, at 1.2 s against 1.5 s.
        case S::EffectLevel2: return ShapeEffect("EffectLevel2", K::Ring, Color::FromBytes(190, 200, 225), 1.5f, 0.45f, 0.55f, true, 0.f);
        case S::EffectLevel3: return ShapeEffect("EffectLevel3", K::Ring, gold, 1.2f, 0.45f, 0.62f, true, 0.f);
        case S::FxHeroLevelUp:
            return ArtTemplates::WithHalo(ShapeEffect("FxHeroLevelUp", K::Sparks, gold, 0.8f, 0.1f, 0.8f, false, 1.f, 16), ArtConfig::Effect::Merge);
        case S::EffectKnight: return ShapeEffect("EffectKnight", K::Ring, Color::FromBytes(150, 190, 255), 0.8f, 0.5f, 0.6f, true, 0.f);
        case S::EffectClassUndead:
            return ArtTemplates::WithHalo(ShapeEffect("EffectClassUndead", K::Burst, Color::FromBytes(170, 120, 220, 200), 0.8f, 0.2f, 1.f, false, 1.f),
                                          ArtConfig::Effect::Revival);
        case S::EffectNightMage_King:
            return ShapeEffect("EffectNightMage_King", K::Burst, Color::FromBytes(160, 30, 70, 200), 0.6f, 0.2f, 0.9f, false, 0.8f);
        case S::FxCritDamage:
            return ArtTemplates::WithHalo(ShapeEffect("FxCritDamage", K::Burst, Color::FromBytes(255, 150, 40, 220), 0.4f, 0.2f, 0.8f, false, 0.6f),
                                          ArtConfig::Effect::Crit);
        case S::EffectRegenHp:
            return ArtTemplates::WithHalo(ShapeEffect("EffectRegenHp", K::Sparks, Color::FromBytes(120, 235, 130), 0.6f, 0.1f, 0.5f, false, 0.8f),
                                          ArtConfig::Effect::LifeSteal);
        case S::EffectRegenHpNature:
            return ShapeEffect("EffectRegenHpNature", K::Ring, Color::FromBytes(90, 210, 110), 1.f, 0.2f, 0.6f, true, 0.f);
        case S::EffectRegenMana: return ShapeEffect("EffectRegenMana", K::Sparks, HeroPalette::Mana(), 0.6f, 0.1f, 0.5f, false, 0.8f);
        case S::Count: break;
    }
    // Reached for Count or a value outside the enum, and gives an empty Prefab. The switch has no
    // default label, so compiler warnings can point at a slot that was added without a case.
    return {};
}
