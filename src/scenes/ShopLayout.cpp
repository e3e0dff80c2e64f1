/*
 * Builds the shop's part of the match scene: a canvas with the offer strip, test panel and sell
 * popup, the bench, and the two selection markers. It also supplies the templates for bench slots
 * and hero models. The small helpers create rectangles, panels, labels and buttons; the larger
 * ones attach a component and assign its parts to its public fields. Clicks go back to those
 * components through lambdas that hold plain pointers, which works because each button sits below
 * the object that carries its component. Build sets up the message template and touch handling
 * first, then the world objects, then the canvas.
 */
#include "scenes/ShopLayout.h"

#include <string>

#include "board/CellSelected.h"
#include "board/HeroSelected.h"
#include "board/TouchManager.h"
#include "economy/BoardSlotHero.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISellPopup.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroConfig.h"
#include "match/BattleManager.h"
#include "scenes/UiKit.h"
#include "ui/SpeciesTint.h"
#include "presentation/ArtNames.h"
#include "presentation/PressFeedback.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIImageHover.h"
#include "ui/UIInfoHeroTooltip.h"
#include "presentation/ShakeButtonAnimation.h"
#include "scenes/BoardTemplates.h"
#include "scenes/HeroTemplates.h"
#include "scenes/MainGameScene.h"
#include "scenes/PresentationAssets.h"
#include "ui/UITextNotification.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The panel is slightly translucent, so the board shows through a little; cards and buttons are
// opaque and stand out against it.
const Color kPanel = Color::FromBytes(28, 34, 46, 235);
const Color kCard = Color::FromBytes(52, 60, 78, 255);
const Color kButton = Color::FromBytes(78, 110, 160, 255);
const Color kText = Color::FromBytes(235, 238, 245, 255);

// Adds the built-in shapes before every lookup, so the layout does not depend on an earlier
// install. The scaling code below still checks the result for null before it reads a size.
engine::SpritePtr Sprite(const char* name) {
    engine::SpriteAtlas::AddBuiltins();
    return engine::SpriteAtlas::Get(name);
}

/// An interface rectangle: anchor and pivot in the parent, position and size in canvas units.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    // A null parent gives an object without one, as DisplayModel needs for its templates.
    GameObject* go = GameObject::CreateUI(name, parent ? parent->transform() : nullptr);
    engine::RectTransform* rt = go->rectTransform();
    // Both anchors are the same point here, so the size given is the real size. A caller that
    // spreads the anchors afterwards changes its meaning to the difference from the parent's size.
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

// Positions given through this helper count from the parent's centre, with y pointing up.
GameObject* Centered(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

engine::Image* Panel(GameObject* go, const Color& color, const char* sprite = "rounded") {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Sprite(sprite));
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

// The text is centred on its parent and takes no sprite. An empty default leaves it for the owning
// component to fill.
engine::Text* Label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int fontSize, const std::string& text = "") {
    GameObject* go = Centered(name, parent, pos, size);
    auto* label = go->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetColor(kText);
    label->SetText(text);
    return label;
}

engine::Button* MakeButton(GameObject* parent, const std::string& consoleName, const std::string& caption, Vector2 anchor,
                           Vector2 pivot, Vector2 pos, Vector2 size, std::function<void()> onClick) {
    GameObject* go = Rect(consoleName, parent, anchor, pivot, pos, size);
    Panel(go, kButton);
    auto* button = go->AddComponent<engine::Button>();
    // One string serves as object name and console handle, so renaming a button also changes the
    // command that presses it.
    button->SetConsoleName(consoleName);
    // The caption is the first text below the button. OfferCard relies on this to find its price
    // label.
    Label(go, "Caption", {0.f, 0.f}, size, 18, caption)->transform();
    button->onClick.AddListener(go, std::move(onClick));
    PressFeedback::Attach(button);
    return button;
}

UISlotHero* OfferCard(GameObject* strip, int index, UIRandomHero* shop) {
    const Vector2 size{150.f, 170.f};
    // Cards are 162 apart, which leaves 12 between widths of 150. Index 0 lands at -414, index 2
    // at -90 and index 4 at 234; the shift of 90 to the left makes room for the side buttons at
    // the right edge.
    const float x = (static_cast<float>(index) - 2.f) * 162.f - 90.f;
    GameObject* card = Rect("Offer" + std::to_string(index + 1), strip, {0.5f, 1.f}, {0.5f, 1.f}, {x, -6.f}, size);
    Panel(card, kCard);
    auto* offer = card->AddComponent<UISlotHero>();
    offer->textName = Label(card, "Name", {0.f, 68.f}, {146.f, 24.f}, 18);
    // One line, smaller for the longest names, which would wrap onto the model.
    offer->textName->SetWrap(false);
    offer->textName->SetShrinkToFit(true);
    offer->textClass = Label(card, "Class", {28.f, -26.f}, {90.f, 20.f}, 14);
    offer->textSpecies = Label(card, "Species", {28.f, 4.f}, {90.f, 40.f}, 14);
    offer->iconSpecs = Panel(Centered("IconSpecies", card, {-52.f, 4.f}, {22.f, 22.f}), Color::White(), "circle");
    offer->iconClass = Panel(Centered("IconClass", card, {-52.f, -26.f}, {22.f, 22.f}), Color::White(), "rounded");
    GameObject* model = Centered("Model", card, {0.f, 34.f}, {44.f, 44.f});
    // An empty rectangle that marks where the hero's model goes. DisplayModel stretches to its
    // parent, so the size set here decides how large the picture appears.
    offer->position = model->rectTransform();
    offer->colorConfig = PresentationAssets::RankColors();
    // The whole lower band is the buy button; it shows the price.
    engine::Button* buy = MakeButton(card, "shop.buy." + std::to_string(index + 1), "", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 6.f},
                                     {138.f, 36.f}, [offer] { offer->BuyClicked(); });
    // The buy button was made with an empty caption, and that caption becomes the price text. It
    // is the only text below the button, so the lookup cannot pick another.
    offer->textPrice = buy->GetComponentInChildren<engine::Text>();
    (void)shop;
    return offer;
}

UIRandomHero* BuildShop(GameObject* canvas, const MainGameScene::Content& content) {
    // Over the whole screen, so the strip sits on the bottom edge and the test panel under the
    // top bar whatever the screen's shape.
    GameObject* root = Rect("UIRandomHero", canvas, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // From here the size follows the canvas, and the zeros passed above no longer matter.
    root->rectTransform()->StretchFull();
    auto* shop = root->AddComponent<UIRandomHero>();
    shop->expConfig = content.expConfig;
    GameObject* panel = Rect("RootPanel", root, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    panel->rectTransform()->StretchFull();
    panel->AddComponent<engine::CanvasGroup>();
    // Both fields refer to the same object: one to switch it on and off, the other to reach its
    // rectangle.
    shop->_rootPanel = panel;
    shop->rootPanel = panel->rectTransform();
    // The strip rests 130 units higher while hidden and drops into place when shown.
    // As wide as the screen less a margin, so the side buttons stay on a tablet's narrower canvas.
    GameObject* strip = Rect("SlotStrip", panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {-40.f, 312.f});
    // Spreads the anchors over the parent's width, which turns the strip's width of -40 into the
    // full width less 40. On a parent 1280 wide that gives 1240, with 20 free on each side.
    strip->rectTransform()->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    // Measured from the strip's foot, the background covers 130 to 312 of its 312 units. Lowering
    // the strip by 130 therefore puts the background's foot exactly on the screen edge. Changing
    // the strip's height or this offset breaks that match.
    GameObject* back = Centered("Back", strip, {0.f, 65.f}, {0.f, 182.f});
    // Stretched across the strip with a width of 0, so it is as wide as the strip itself.
    back->rectTransform()->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    Panel(back, kPanel);
    shop->rootSlotHero = strip->rectTransform();
    // The order is fixed: slots[0] is the leftmost card and answers to shop.buy.1.
    for (int i = 0; i < ShopLayout::kOfferSlots; ++i) shop->slots.emplace_back(OfferCard(strip, i, shop));
    const Vector2 side{1.f, 1.f};
    // The buttons hang from the strip's top right corner. Each is 36 high and the next starts 42
    // lower, so the fourth ends at -170, still inside the background's 182.
    auto sideButton = [&](const char* name, const char* caption, float y, std::function<void()> fn) {
        return MakeButton(strip, name, caption, side, {1.f, 1.f}, {-12.f, y}, {170.f, 36.f}, std::move(fn));
    };
    sideButton("shop.reroll", "Reroll (2)", -8.f, [shop] { shop->RandomClicked(); });
    // The captions run opposite to the field names: btnUnlock reads "Lock" and btnLock reads
    // "Unlock". Both take the same spot, share one console name and call LockClicked, so they
    // cover each other unless one is switched off.
    shop->btnUnlock = sideButton("shop.lock", "Lock", -50.f, [shop] { shop->LockClicked(); });
    shop->btnLock = sideButton("shop.lock", "Unlock", -50.f, [shop] { shop->LockClicked(); });
    sideButton("shop.close", "Close", -92.f, [shop] { shop->CloseClicked(); });
    engine::Button* ad = sideButton("shop.ad", "Free reroll", -134.f, [shop] { shop->OnViewAdsToRandomHero(); });
    auto* adSlide = ad->gameObject()->AddComponent<UIAnchorMoveX>();
    // Must equal the x that sideButton uses, or the button would come to rest out of line with the
    // others.
    adSlide->m_anchorPosX = -12.f;
    // At 200 the button's left edge is 30 units right of the strip. The strip keeps 20 from the
    // screen edge, so the button is fully out of sight.
    adSlide->m_anchorPosHideX = 200.f;
    shop->m_btnViewAdToRandomAnim = adSlide;
    // A free reward: the button wobbles now and then to be seen.
    ad->gameObject()->AddComponent<ShakeButtonAnimation>();

    // Test panel (the top bar's debug toggle shows it), over the enemy's rows, which take no
    // touch while preparing.
    GameObject* test = Rect("TestPanel", panel, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -148.f}, {584.f, 116.f});
    // The panel is exactly six columns of 94 at steps of 98, and four rows of 26 at steps of 30.
    // More than 24 buttons would run below it.
    shop->testPanel = test;
    int n = 0;
    auto testButton = [&](const std::string& name, const std::string& caption, std::function<void()> fn) {
        // The running index fills the grid row by row. Button 7 falls in column 1 of row 1, so x
        // is 98 and y is -30.
        const float x = static_cast<float>(n % 6) * 98.f;
        const float y = -static_cast<float>(n / 6) * 30.f;
        // The lambda captures n by reference, so the count carries on through all the loops below
        // and the groups follow each other without a gap.
        ++n;
        MakeButton(test, name, caption, {0.f, 1.f}, {0.f, 1.f}, {x, y}, {94.f, 26.f}, std::move(fn));
    };
    testButton("shop.test.addcoin", "+10 coins", [shop] { shop->AddCoin(); });
    // The rank is captured by value, as each button must keep its own number after the loop has
    // moved on.
    for (int r = 1; r <= 4; ++r) testButton("shop.test.rank." + std::to_string(r), "Rank " + std::to_string(r), [shop, r] { shop->RandomeRank(r); });
    // None and Count are entries of the table but not species to draw, so they get no button. The
    // copy into v is needed because a lambda in C++17 cannot capture a structured binding
    // directly.
    for (auto& [value, name] : kSpeciesHeroNames)
        if (value != SpeciesHero::None && value != SpeciesHero::Count)
            testButton("shop.test.species." + std::string(name), DisplayName(value), [shop, v = value] { shop->RandomeSpecs(v); });
    for (auto& [value, name] : kClassHeroNames)
        if (value != ClassHero::None && value != ClassHero::Count)
            testButton("shop.test.class." + std::string(name), DisplayName(value), [shop, v = value] { shop->RandomeClass(v); });
    // Hidden until it is asked for. It goes last, once all the buttons have been created under an
    // active parent.
    test->SetActive(false);
    return shop;
}

// The icon carries the tooltip behaviour; its button is the console's handle and the press feedback.
UIImageHover* Tooltip(GameObject* parent, const std::string& name, Vector2 pos, const char* sprite, UISellPopup* popup, int index,
                      UIInfoHeroTooltip* info) {
    // Builds one round of the popup's icons. The index counts from 0 for the callback and from 1
    // in the console name, so index 0 answers to sell.tooltip.1.
    GameObject* icon = Centered(name, parent, pos, {34.f, 34.f});
    engine::Image* image = Panel(icon, Color::White(), sprite);
    auto* button = icon->AddComponent<engine::Button>();
    button->SetConsoleName("sell.tooltip." + std::to_string(index + 1));
    PressFeedback::Attach(button);
    auto* hover = icon->AddComponent<UIImageHover>();
    hover->_image = image;
    hover->_infoHeroPopup = info;
    hover->SetIndex(index);
    // The click reaches the popup through this callback; no listener is added to the button
    // itself.
    hover->OnClicked = [popup](int i) { popup->OnToolTipInfoClicked(i); };
    GameObject* arrow = Centered("Arrow", icon, {0.f, -24.f}, {12.f, 12.f});
    // A small dot below the icon. It takes no touches, so it cannot get in the way of the icon it
    // belongs to.
    Panel(arrow, Color::FromBytes(255, 210, 60), "circle")->SetRaycastTarget(false);
    hover->_imageArrow = arrow;
    return hover;
}

// One tooltip for the popup's icons, beside the popup: name, picture and description.
UIInfoHeroTooltip* HeroTooltip(GameObject* panel) {
    // Anchored to the panel's right edge with its own left edge as pivot, so it opens 8 units
    // beside the panel and covers none of its values.
    GameObject* go = Rect("UIInfoHeroTooltip", panel, {1.f, 0.5f}, {0.f, 0.5f}, {8.f, -70.f}, {300.f, 170.f});
    engine::Image* background = Panel(go, Color::FromBytes(16, 20, 28, 245));
    // The description must not catch touches, or opening it could block what lies below.
    background->SetRaycastTarget(false);
    auto* tooltip = go->AddComponent<UIInfoHeroTooltip>();
    UIInfoHeroTooltip::Layout l;
    l.background = background;
    l.imageInfo = Panel(Centered("Image", go, {-118.f, 55.f}, {40.f, 40.f}), Color::White(), "circle");
    l.textName = Label(go, "Name", {30.f, 55.f}, {230.f, 30.f}, 18);
    l.textDescription = Label(go, "Description", {0.f, -22.f}, {284.f, 110.f}, 13);
    tooltip->SetLayout(l);
    // Switched off only after the layout has been handed over; the tooltip stays hidden until an
    // icon asks for it.
    go->SetActive(false);
    return tooltip;
}

// Assembles the popup at the left edge of the screen. Titles such as "HpTitle" are fixed and kept
// nowhere, while the texts next to them go into the popup's fields for it to fill.
void BuildSellPopup(GameObject* canvas) {
    GameObject* root = Rect("UISellPopup", canvas, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 40.f}, {330.f, 430.f});
    auto* popup = root->AddComponent<UISellPopup>();
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    GameObject* panel = Rect("Panel", root, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {320.f, 420.f});
    Panel(panel, kPanel);
    popup->rootPanel = panel->rectTransform();
    popup->textName = Label(panel, "Name", {0.f, 180.f}, {300.f, 30.f}, 24);
    for (int i = 0; i < 3; ++i) {
        // The stars stand at -30, 0 and 30 and are stored from left to right, so the first entries
        // can stand for the lower ranks.
        GameObject* star = Centered("Star" + std::to_string(i + 1), panel, {-30.f + 30.f * static_cast<float>(i), 150.f}, {24.f, 24.f});
        Panel(star, Color::FromBytes(255, 210, 60), "star");
        popup->stars.emplace_back(star);
    }
    // Larger than the card's 44 units. The same hero model fits both places because it stretches
    // to its parent.
    popup->positionHero = Centered("Model", panel, {0.f, 95.f}, {70.f, 70.f})->rectTransform();
    Label(panel, "HpTitle", {-80.f, 40.f}, {120.f, 24.f}, 16, "HP");
    popup->textHp = Label(panel, "Hp", {60.f, 40.f}, {150.f, 24.f}, 16);
    Label(panel, "DamageTitle", {-80.f, 14.f}, {120.f, 24.f}, 16, "Damage");
    popup->textDamage = Label(panel, "Damage", {60.f, 14.f}, {150.f, 24.f}, 16);
    Label(panel, "ArmorTitle", {-80.f, -12.f}, {120.f, 24.f}, 16, "Armor");
    popup->textArmor = Label(panel, "Armor", {60.f, -12.f}, {150.f, 24.f}, 16);
    popup->textSpecies = Label(panel, "Species", {-40.f, -60.f}, {120.f, 44.f}, 15);
    popup->textClass = Label(panel, "Class", {-40.f, -100.f}, {120.f, 24.f}, 15);
    // Created before the icons, because all three receive a pointer to this one tooltip.
    UIInfoHeroTooltip* info = HeroTooltip(panel);
    popup->imageSpecs = Tooltip(panel, "TooltipSpecies", {-120.f, -60.f}, "circle", popup, 0, info);
    popup->imageClass = Tooltip(panel, "TooltipClass", {-120.f, -100.f}, "rounded", popup, 1, info);
    popup->imageSkill = Tooltip(panel, "TooltipSkill", {80.f, -80.f}, "ring", popup, 2, info);
    // The list follows the indices 0, 1 and 2 passed to the icons above. An icon added or moved
    // has to change in both places.
    popup->imagesClicked = {popup->imageSpecs, popup->imageClass, popup->imageSkill};
    popup->randColorConfig = PresentationAssets::RankColors();
    engine::Button* sell = MakeButton(panel, "sell.sell", "Sell", {0.5f, 0.f}, {0.5f, 0.f}, {-60.f, 14.f}, {130.f, 40.f},
                                      [popup] { popup->SellClicked(); });
    // The price needs a text of its own, because the button's first text already holds the word
    // "Sell". It covers 20 to 60 of a half width of 65, to the right of the caption.
    popup->textPriceSell = Label(sell->gameObject(), "Price", {40.f, 0.f}, {40.f, 30.f}, 16);
    MakeButton(panel, "sell.close", "Close", {0.5f, 0.f}, {0.5f, 0.f}, {80.f, 14.f}, {110.f, 40.f}, [popup] { popup->CloseClicked(); });
}

void BuildBench(const engine::Vector3& benchPosition, bool overGround) {
    GameObject* go = GameObject::Create("Bench");
    go->transform()->SetPosition(benchPosition);
    auto* bench = go->AddComponent<BoardSlotHero>();
    // Only the template is handed over here; the slots themselves are made by the bench component.
    bench->SetSlotTemplate(ShopLayout::SlotTemplate(overGround));
}

engine::SpriteRenderer* FlatSprite(const char* name, const char* sprite, float size) {
    GameObject* go = GameObject::Create(name);
    // Sprites stand upright by default, so a quarter turn about x lays this one flat on the
    // ground.
    go->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    engine::SpritePtr look = Sprite(sprite);
    // Scales by the sprite's own width, so the result measures the wanted size whatever the
    // picture's resolution. A sprite 2 units wide with a size of 1.1 gets a scale of 0.55. A null
    // sprite or one without width keeps the scale of 1 and avoids a division by zero.
    if (look && look->size().x > 0.f) go->transform()->SetLocalScale(engine::Vector3(size / look->size().x));
    // Moves the pointer away, so it has to come after the size has been read.
    renderer->SetSprite(std::move(look));
    renderer->SetSortingOrder(5);
    return renderer;
}

// Each marker is made of two separate objects: one carries the behaviour, the other the flat
// sprite that the behaviour is given to control.
void BuildMarkers() {
    auto* hero = GameObject::Create("HeroSelected")->AddComponent<HeroSelected>();
    engine::SpriteRenderer* ring = FlatSprite("HeroSelectedSprite", "ring", 1.1f);
    ring->SetColor(Color::FromBytes(255, 230, 120, 230));
    hero->SetSprite(ring);
    auto* cell = GameObject::Create("CellSelected")->AddComponent<CellSelected>();
    // The frame is a little larger than the 0.94 of a bench tile, so its edge shows around the
    // tile. It gets two colours, green first and red second.
    cell->SetLooks(FlatSprite("CellSelectedSprite", "roundedOutline", 0.96f), Color::FromBytes(90, 230, 120, 230),
                   Color::FromBytes(235, 70, 60, 230));
}

}  // namespace

// The flag is copied into the closure, so slots made later keep the look chosen when the template
// was described.
engine::Prefab ShopLayout::SlotTemplate(bool overGround) {
    return {"SlotHero", [overGround] {
                GameObject* go = GameObject::Create("SlotHero");
                go->AddComponent<SlotHero>();
                // The tile is a child so that its rotation and scale affect the picture only. The
                // slot's root stays upright and unscaled for whatever is placed on it.
                GameObject* tile = GameObject::Create("Tile", go->transform());
                tile->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
                auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
                engine::SpritePtr look = BoardTemplates::CellLook(false, overGround);
                // Slightly less than one unit wide, which leaves a thin gap between tiles set one
                // unit apart. The size must be read before the sprite is moved into the renderer
                // below.
                if (look && look->size().x > 0.f) tile->transform()->SetLocalScale(engine::Vector3(0.94f / look->size().x));
                sprite->SetSprite(std::move(look));
                return go;
            }};
}

// The closure keeps the config's address, so the config must outlive the template and stay where
// it is. Without a config the result is a plain grey disc named "Model" with no letter.
engine::Prefab ShopLayout::DisplayModel(const HeroConfig* config) {
    std::string name = config ? "Model_" + std::string(ToString(config->HeroID())) : std::string("Model");
    return {name, [config, name] {
                GameObject* go = Centered(name, nullptr, {0.f, 0.f}, {44.f, 44.f});
                // Replaces the fixed size: the model fills whatever rectangle it is put in.
                go->rectTransform()->StretchFull();
                // The portrait needs both a known art name and a sprite in the atlas; if either is
                // missing, the disc with the class letter is built instead. This is tested for
                // each copy, so portraits that are added later appear on models made after that.
                if (config && ArtNames::Lookup(config->Icon()) && engine::SpriteAtlas::Has(config->Icon())) {
                    // The art set's portrait stands in for the painted icon where it is drawn.
                    Panel(go, Color::White(), config->Icon().c_str())->SetRaycastTarget(false);
                    return go;
                }
                engine::Image* body = Panel(go, Color::Gray(), "circle");
                // The model is only a picture. Touches pass through to the card or popup that
                // holds it.
                body->SetRaycastTarget(false);
                if (config) SpeciesTint::Attach(body->gameObject(), config->Species(), SpeciesTint::Look::Body);
                // The letter goes on a child of its own, which comes after the disc's image and so
                // is drawn over it.
                GameObject* glyph = GameObject::CreateUI("Glyph", go->transform());
                glyph->rectTransform()->StretchFull();
                auto* text = glyph->AddComponent<engine::Text>();
                text->SetText(config ? HeroTemplates::ClassGlyph(config->Class()) : "");
                text->SetFontSize(22);
                text->SetBold(true);
                return go;
            }};
}

void ShopLayout::AttachTo(HeroConfig& config) {
    // A config that already has a model keeps it, so calling this twice changes nothing.
    if (!config.PrefabModel()) config.SetPrefabModel(DisplayModel(&config));
}

// Called once while the scene is built. The camera goes to the touch manager, and the shop is the
// only piece returned; the sell popup, bench and markers live on in the scene by themselves.
UIRandomHero* ShopLayout::Build(const engine::Vector3& benchPosition, engine::Camera* camera, bool overGround) {
    // The shared floating message is made from the interface templates when nobody set it yet.
    if (!UITextNotification::GetPrefab())
        UITextNotification::SetPrefab({"TextNotification", [] {
                                           // The factory's template holds only the background and
                                           // the text. The component that runs the message is
                                           // added to the copy, unless the template already
                                           // brought one.
                                           GameObject* go = GameObject::Instantiate(PresentationAssets::Prefabs()->TextNotification());
                                           if (go && !go->GetComponent<UITextNotification>()) go->AddComponent<UITextNotification>();
                                           return go;
                                       }});
    TouchManager* touch = TouchManager::Instance();
    // The cells test ground-plane points, which only the broadcast step delivers.
    touch->SetIsMutilListener(true);
    touch->SetCamera(camera);
    // Bench and markers are world objects without a parent, so they do not depend on the canvas
    // made next.
    BuildBench(benchPosition, overGround);
    BuildMarkers();
    GameObject* canvas = GameObject::CreateUI("ShopCanvas");
    auto* layer = canvas->AddComponent<engine::Canvas>();
    layer->SetSortingOrder(kSortingOrder);
    // Shares the match's minimum canvas size, so the fixed positions used above still fit on a
    // small or narrow screen.
    layer->SetMinimumUnits(UiKit::kMatchMinimum);
    UIRandomHero* shop = BuildShop(canvas, MainGameScene::GetContent());
    // Built after the shop on the same canvas, so as the later sibling it is drawn over the strip
    // where the two meet.
    BuildSellPopup(canvas);
    return shop;
}
