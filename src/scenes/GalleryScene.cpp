/*
 * Builds a still scene that shows the generated look on one screen: interface pieces on a canvas
 * above, hero tokens and effects in the world below. Build installs the shared PresentationAssets,
 * sets up the camera, computes the spots, then places the tokens, the effects and the interface.
 * The helpers read sprites, prefabs and colours from PresentationAssets without testing for null,
 * so the install has to come first. Tokens also need the camera's final rotation, which turns
 * their bars and icons to the viewer. Samples are derived from a loop index, so the picture is the
 * same on each run.
 */
#include "scenes/GalleryScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AutoDestroy.h"
#include "presentation/HeroPalette.h"
#include "presentation/SceneObjectHelper.h"
#include "presentation/SpriteHelper.h"
#include "presentation/TextColorHelper.h"
#include "scenes/PresentationAssets.h"
#include "scenes/PresentationTemplates.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The counts come from the enums, so a new species or class adds an icon, and a new species also
// adds a token.
constexpr int kSpecies = static_cast<int>(SpeciesHero::Count);
constexpr int kClasses = static_cast<int>(ClassHero::Count);

// The token glyph of each class, as on the board.
const char* Glyph(ClassHero c) {
    // Indexed by the enum's value, so the letters must stay in the order of ClassHero and grow
    // with it.
    static constexpr const char* kGlyphs[] = {"G", "H", "W", "A", "M", "P", "K", "L", "R"};
    int i = static_cast<int>(c);
    return i >= 0 && i < kClasses ? kGlyphs[i] : "";
}

// `size` is the side of a square box; the aspect is preserved, so a sprite that is not square is
// fitted inside it instead of stretched. The object takes its sprite's name.
GameObject* Icon(Transform* parent, const engine::SpritePtr& sprite, Vector2 pos, float size) {
    GameObject* go = GameObject::CreateUI(SpriteHelper::GetName(sprite), parent);
    go->rectTransform()->anchoredPosition = pos;
    go->rectTransform()->sizeDelta = {size, size};
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    return go;
}

// The box is 118 wide, just under the 130 step of the icon rows, so neighbouring captions keep a
// gap of 12.
void Caption(Transform* parent, const std::string& text, Vector2 pos, int size = 15) {
    PresentationTemplates::Label(parent, text, size, pos, {118.f, 22.f}, false, Color(0.8f, 0.82f, 0.86f, 1.f));
}

void Heading(Transform* parent, const std::string& text, Vector2 pos) {
    GameObject* go = PresentationTemplates::Label(parent, text, 19, pos, {400.f, 26.f}, true, HeroPalette::Gold());
    // Left alignment makes headings start at the box's left edge, whatever their length.
    go->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
}

/// Large icons with their small twins and names, one row.
template <class E, class Get>
void IconRow(Transform* canvas, int count, float y, Get get, const char* heading) {
    // `get` is called with the value and a flag: false for the large sprite, true for the small
    // twin.
    Heading(canvas, heading, {-420.f, y + 40.f});
    for (int i = 0; i < count; ++i) {
        E e = static_cast<E>(i);
        // Columns are 130 apart, so index 2 stands at -520 + 260 = -260. The large icon reaches
        // from x - 38 to x + 18 and the small one from x + 19 to x + 45, so they sit side by side
        // without touching.
        float x = -520.f + 130.f * static_cast<float>(i);
        Icon(canvas, get(e, false), {x - 10.f, y}, 56.f);
        Icon(canvas, get(e, true), {x + 32.f, y - 16.f}, 26.f);
        Caption(canvas, DisplayName(e), {x, y - 38.f});
    }
}

/// A bar in the interface: frame, fill in the side colour, and the divider ticks.
void UiBar(Transform* canvas, const engine::SpritePtr& frame, Color fill, float share, int segments, Vector2 pos,
           const std::string& label) {
    const Vector2 size{200.f, 26.f};
    GameObject* bar = GameObject::CreateUI("Bar", canvas);
    bar->rectTransform()->anchoredPosition = pos;
    bar->rectTransform()->sizeDelta = size;
    auto* img = bar->AddComponent<engine::Image>();
    img->SetSprite(frame);
    img->SetType(engine::Image::Type::Sliced);
    GameObject* f = GameObject::CreateUI("Fill", bar->transform());
    f->rectTransform()->anchoredPosition = Vector2(0.f);
    // For a bar of 200 by 26 this gives a fill of 192 by 16, which leaves the frame visible by 4
    // at the ends and 5 above and below.
    f->rectTransform()->sizeDelta = size - Vector2(8.f, 10.f);
    auto* fi = f->AddComponent<engine::Image>();
    fi->SetColor(fill);
    fi->SetType(engine::Image::Type::Filled);
    fi->SetFillAmount(share);
    // Starts at 1 because the bar's ends need no tick: 3 segments give two ticks, at -32 and 32.
    // The span of 192 matches the width of the fill, so a change of the bar's size must be carried
    // over here.
    for (int i = 1; i < segments; ++i) {
        GameObject* tick = GameObject::CreateUI("Tick", bar->transform());
        tick->rectTransform()->anchoredPosition = {-96.f + 192.f * static_cast<float>(i) / static_cast<float>(segments), 0.f};
        tick->rectTransform()->sizeDelta = {2.f, 16.f};
        tick->AddComponent<engine::Image>()->SetColor(Color(0.05f, 0.06f, 0.08f, 0.9f));
    }
    if (label.empty()) return;
    GameObject* l = PresentationTemplates::Label(canvas, label, 15, pos + Vector2(0.f, 24.f), size, false, HeroPalette::Ink());
    l->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
}

void BuildInterface(Transform* canvas) {
    const SpritesFactory& sprites = *PresentationAssets::Sprites();
    GameObject* title = PresentationTemplates::Label(canvas, "Crystal Tactics  -  generated look", 24, {-330.f, 340.f},
                                                     {560.f, 36.f}, true, HeroPalette::Ink());
    title->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);

    IconRow<SpeciesHero>(canvas, kSpecies, 268.f,
                         [&](SpeciesHero s, bool mini) { return mini ? sprites.GetSpecisesMini(s) : sprites.GetSpecises(s); },
                         "Species: colour");
    IconRow<ClassHero>(canvas, kClasses, 160.f,
                       [&](ClassHero c, bool mini) { return mini ? sprites.GetClassMini(c) : sprites.GetClass(c); },
                       "Classes: pictogram");

    // Ranks: the rim colour a token wears.
    Heading(canvas, "Ranks: rim", {-420.f, 88.f});
    const RankColorConfig& ranks = *PresentationAssets::RankColors();
    // Ranks count from 1. A rank without a colour gets a clear rim, which leaves just the inner
    // panel and the number.
    for (int r = 1; r <= static_cast<int>(ranks.Color().size()); ++r) {
        Vector2 pos{-640.f + 56.f * static_cast<float>(r), 56.f};
        PresentationTemplates::Panel(canvas, "Rank", pos, {46.f, 46.f}, ranks.GetColor(r).value_or(Color::Clear()));
        // The rim is what the 46 panel shows around this 36 one: 5 units on each side. The order
        // matters, as later siblings are drawn over earlier ones.
        PresentationTemplates::Panel(canvas, "RankInner", pos, {36.f, 36.f}, HeroPalette::Slate());
        PresentationTemplates::Label(canvas, std::to_string(r), 22, pos, {40.f, 40.f}, true, HeroPalette::Ink());
    }

    // Trait colours by count, as the trait panels show them.
    Heading(canvas, "Traits by count", {-130.f, 88.f});
    // One class at counts 1, 3 and 5 shows how the colour follows the count; the second class is
    // there for comparison.
    const struct {
        int count;
        ClassHero c;
    } traits[] = {{1, ClassHero::Warrior}, {3, ClassHero::Warrior}, {5, ClassHero::Warrior}, {2, ClassHero::Mage}};
    float x = -270.f;
    for (auto& t : traits) {
        std::string text = TextColorHelper::SetColorClass(DisplayName(t.c) + " " + std::to_string(t.count), t.count, t.c);
        PresentationTemplates::Label(canvas, text, 18, {x, 56.f}, {118.f, 30.f}, true);
        // The step equals the label's width, so the labels stand edge to edge without overlapping.
        x += 118.f;
    }

    // Bars: the side decides the colour.
    Heading(canvas, "Bars: side colour", {360.f, 88.f});
    UiBar(canvas, sprites.PlayerHpIcon(), HeroPalette::Side(EntityType::Player), 0.72f, 3, {290.f, 56.f}, "");
    UiBar(canvas, sprites.EnemyHpIcon(), HeroPalette::Side(EntityType::Enemy), 0.4f, 4, {510.f, 56.f}, "");

    // Trait rows of the panel and the floating notification, as their templates build them.
    const PrefabsFactory& prefabs = *PresentationAssets::Prefabs();
    // The row's parts are found by name, so the template must keep its children "Icon", "Count"
    // and "Name"; the notification below needs "Text" in the same way.
    GameObject* row = SceneObjectHelper::CreateUI(prefabs.ClassUI(), canvas);
    row->rectTransform()->anchoredPosition = {-505.f, -2.f};
    row->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->SetSprite(sprites.GetClass(ClassHero::Mage));
    row->transform()->Find("Count")->gameObject()->GetComponent<engine::Text>()->SetText(
        TextColorHelper::SetColorClass("2", 2, ClassHero::Mage));
    row->transform()->Find("Name")->gameObject()->GetComponent<engine::Text>()->SetText("Mage");
    GameObject* note = SceneObjectHelper::CreateUI(prefabs.TextNotification(), canvas);
    note->rectTransform()->anchoredPosition = {400.f, -2.f};
    note->rectTransform()->sizeDelta = {440.f, 48.f};
    note->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->SetText("Not enough coins");
}

/// A world label under a piece.
void WorldLabel(const std::string& text, Vector3 at, Color color = Color(0.85f, 0.87f, 0.9f, 1.f)) {
    GameObject* go = GameObject::Create("Label");
    go->transform()->SetPosition(at);
    auto* t = go->AddComponent<engine::TextMesh>();
    t->SetText(text);
    t->SetColor(color);
    t->SetCharacterSize(0.13f);
    t->SetBold(false);
    // Above the orders 10 and 11 of the token bars, so a label stays readable where they meet.
    t->SetSortingOrder(20);
}

/// A hero token with its stars, bars and trait icons, as the board shows it.
void Token(int i, Vector3 at, const engine::Quaternion& facing) {
    const SpritesFactory& sprites = *PresentationAssets::Sprites();
    const PrefabsFactory& prefabs = *PresentationAssets::Prefabs();
    auto species = static_cast<SpeciesHero>(i);
    // Class, level, rank and side all follow from the index, to mix the looks along the row. Index
    // 4 gives level 1 + 4 % 3 = 2, rank 1 + 4 % 4 = 1 and the player's side; from index 5 on,
    // tokens are enemies. The modulo keeps the class inside the enum.
    auto cls = static_cast<ClassHero>((i * 4) % kClasses);
    int level = 1 + i % 3, rank = 1 + i % 4;
    EntityType side = i < 5 ? EntityType::Player : EntityType::Enemy;

    GameObject* root = GameObject::Create("Token");
    root->transform()->SetPosition(at);
    GameObject* model = GameObject::Create("Model", root->transform());
    // Only the model grows with the level. The aura and the info display hang from the root and
    // keep their size.
    model->transform()->SetLocalScale(Vector3(level == 1 ? 1.f : (level == 2 ? 1.3f : 1.6f)));
    // The half turn points the model's forward axis towards negative z, the side on which the
    // camera stands.
    model->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    auto* body = model->AddComponent<engine::ModelRenderer>();
    body->SetColor(HeroPalette::Species(species));
    body->SetGlyph(Glyph(cls));
    body->SetBorderColor(PresentationAssets::RankColors()->GetColor(rank).value_or(Color::Clear()));
    if (const engine::Prefab& aura = PresentationAssets::Effects()->GetEffectLevel(level)) SceneObjectHelper::Create(aura, root->transform());

    // The display above the token faces the camera.
    GameObject* info = GameObject::Create("Info", root->transform());
    info->transform()->SetLocalPosition({0.f, 1.35f, 0.f});
    // A world rotation equal to the camera's keeps the display parallel to the screen. Positions
    // below are local to it, so x runs across the screen and negative z comes towards the viewer.
    info->transform()->SetRotation(facing);
    info->transform()->SetLocalScale(Vector3(0.62f));
    // Stars are spread evenly about the middle: level 2 puts them at -0.15 and 0.15, level 3 at
    // -0.3, 0 and 0.3.
    for (int s = 0; s < level; ++s) {
        GameObject* star = SceneObjectHelper::Create(prefabs.Star(), info->transform());
        star->transform()->SetLocalPosition({0.3f * (static_cast<float>(s) - 0.5f * static_cast<float>(level - 1)), 0.62f, 0.f});
    }
    const engine::SpritePtr& frame = side == EntityType::Player ? sprites.PlayerHpIcon() : sprites.EnemyHpIcon();
    float len = SpriteHelper::GetRightExtent(frame);
    GameObject* bar = GameObject::Create("HpBar", info->transform());
    // The bar's origin is its left end, so moving it back by half its length centres it over the
    // token. Fills and ticks are then measured from 0 to `len`.
    bar->transform()->SetLocalPosition({-len * 0.5f, 0.f, 0.f});
    auto* fr = bar->AddComponent<engine::SpriteRenderer>();
    fr->SetSprite(frame);
    fr->SetSortingOrder(10);
    auto fillBar = [&](const char* name, Color c, float share, float y, float h) {
        GameObject* fill = GameObject::Create(name, bar->transform());
        // The pixel sprite is centred; the fill grows from the left end.
        fill->transform()->SetLocalPosition({0.03f + (len - 0.06f) * share * 0.5f, y, -0.001f});
        // The factor 100 takes the pixel sprite to be 0.01 units wide. With a length of 1.26 and a
        // share of 0.5 the fill is 0.6 wide and centred at 0.33, so it runs from 0.03 to 0.63.
        fill->transform()->SetLocalScale({(len - 0.06f) * share * 100.f, h * 100.f, 1.f});
        auto* r = fill->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprites.Pixel());
        r->SetColor(c);
        r->SetSortingOrder(11);
    };
    // The share grows with the index, so the row shows bars at different levels: index 3 has 0.56
    // of its health and, further down, 0.47 of its mana.
    fillBar("Fill", HeroPalette::Side(side), 0.35f + 0.07f * static_cast<float>(i), 0.f, 0.12f);
    int segments = 2 + i % 3;
    for (int s = 1; s < segments; ++s) {
        GameObject* line = SceneObjectHelper::Create(prefabs.HpLine(), bar->transform());
        // Depth goes frame, fill, tick in steps of 0.001 towards the camera, so the ticks lie over
        // the fill.
        line->transform()->SetLocalPosition({len * static_cast<float>(s) / static_cast<float>(segments), 0.f, -0.002f});
    }
    fillBar("Mana", HeroPalette::Mana(), 0.2f + 0.09f * static_cast<float>(i), -0.15f, 0.05f);
    // Trait icons above the bar: species, then class.
    const engine::SpritePtr icons[] = {sprites.GetSpecisesMini(species), sprites.GetClassMini(cls)};
    for (int k = 0; k < 2; ++k) {
        GameObject* icon = SceneObjectHelper::Create(prefabs.MiniIcon(), info->transform());
        icon->transform()->SetLocalPosition({-len * 0.5f + 0.13f + 0.27f * static_cast<float>(k), 0.27f, 0.f});
        icon->GetComponent<engine::SpriteRenderer>()->SetSprite(icons[k]);
    }
    // Moved 0.8 towards the camera on the ground, which puts the names below the token on the
    // screen.
    WorldLabel(DisplayName(species) + "\n" + DisplayName(cls), at + Vector3(0.f, 0.f, -0.8f));
}

/// Every effect template, kept looping so the still frame shows them.
void Effects(const std::vector<Vector3>& spots) {
    const EffectsFactory& effects = *PresentationAssets::Effects();
    // Bounded by both the slots and the spots, so a shorter list of spots leaves out the remaining
    // effects.
    for (int i = 0; i < static_cast<int>(EffectsFactory::Slot::Count) && i < static_cast<int>(spots.size()); ++i) {
        auto slot = static_cast<EffectsFactory::Slot>(i);
        GameObject* fx = SceneObjectHelper::Create(effects.Get(slot), spots[static_cast<size_t>(i)]);
        // A slot that yields no object is skipped together with its label, and its spot stays
        // empty.
        if (!fx) continue;
        fx->transform()->SetLocalScale(Vector3(0.45f));
        // Removes just the component that would end the effect; the effect's object itself stays.
        for (auto* a : fx->GetComponentsInChildren<AutoDestroy>()) engine::Object::Destroy(a);
        for (auto* r : fx->GetComponentsInChildren<engine::EffectRenderer>()) {
            r->SetLoop(true);
            r->Play();
        }
        // A text effect has no words of its own here, so it gets a sample number.
        if (auto* text = fx->GetComponent<engine::TextMesh>()) {
            text->SetText("-3");
            text->SetCharacterSize(0.5f);
        }
        // The labels drop the Fx / Effect prefix; the row says what they are.
        std::string name = EffectsFactory::SlotName(slot);
        // The test matches at the start of the name only, so "FxHit" would become "Hit" while
        // "HitFx" would stay whole.
        for (const char* prefix : {"Effect", "Fx"})
            if (name.rfind(prefix, 0) == 0) name = name.substr(std::string(prefix).size());
        WorldLabel(name, spots[static_cast<size_t>(i)] + Vector3(0.f, 0.f, -0.6f), Color(0.7f, 0.72f, 0.78f, 1.f));
    }
}

}  // namespace

void GalleryScene::Register() { engine::SceneManager::Register(kName, &GalleryScene::Build); }

// Registered as the builder for kName, this creates the whole scene in one pass.
void GalleryScene::Build() {
    PresentationAssets::Install();

    GameObject* cameraGo = GameObject::Create("Main Camera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(HeroPalette::Backdrop());

    // An orthographic view keeps every piece the same size wherever it stands: 80 pixels a unit,
    // the world filling the lower part of the screen under the interface rows.
    constexpr float kPixelsPerUnit = 62.f, kPitch = 50.f;
    camera->SetOrthographic(true);
    // An orthographic size is half the height of the view in world units, hence the half of the
    // reference height.
    camera->SetOrthographicSize(static_cast<float>(engine::Screen::kReferenceHeight) * 0.5f / kPixelsPerUnit);
    // The pitch has to be set before the position, which is worked out from the camera's own up
    // and forward axes.
    cameraGo->transform()->SetEulerAngles({kPitch, 0.f, 0.f});
    const Vector3 regionCentre{0.f, 0.f, -0.6f};
    const float belowCentre = 200.f / kPixelsPerUnit + 0.4f;  // the region's centre lies this far under the screen's
    Transform* ct = cameraGo->transform();
    // Moving the camera up along its own axis by 200 / 62 + 0.4, about 3.63 units, makes the
    // region appear that far below the middle. The 30 units backwards keep the pieces in front of
    // the camera and do not change their size in an orthographic view.
    ct->SetPosition(regionCentre + ct->up() * belowCentre - ct->forward() * 30.f);

    std::vector<Vector3> tokens, spots;
    for (int i = 0; i < kSpecies; ++i) tokens.push_back({-8.f + 2.f * static_cast<float>(i), 0.f, 0.9f});
    for (int i = 0; i < static_cast<int>(EffectsFactory::Slot::Count); ++i) {
        // The first nine slots fill the upper row and the rest the lower one. The lower row starts
        // 1.05 further right, half of the 2.1 step, so its pieces stand between those above: slot
        // 9 is column 0 at -7.35.
        int row = i < 9 ? 0 : 1, col = row == 0 ? i : i - 9;
        float x0 = row == 0 ? -8.4f : -7.35f;
        spots.push_back({x0 + 2.1f * static_cast<float>(col), 0.f, row == 0 ? -1.25f : -2.6f});
    }

    // Passes the camera's rotation as the facing, so this must come after the camera has been
    // turned.
    for (int i = 0; i < kSpecies; ++i) Token(i, tokens[static_cast<size_t>(i)], cameraGo->transform()->rotation());
    Effects(spots);

    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    BuildInterface(canvasGo->transform());
}
