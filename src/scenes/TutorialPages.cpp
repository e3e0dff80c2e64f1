/*
 * Draws three fixed help pictures out of panels, labels and hero badges. Build runs one page
 * function per page, and each makes a node that fills the parent, adds its caption, then lays
 * shapes at hand-set offsets from the page centre. The heroes, prices and counts are literals, so
 * a change to the game's rules or wording has to be repeated here by hand. No state is kept
 * between calls: the caller gets the page objects and decides which one to show.
 */
#include "scenes/TutorialPages.h"

#include "scenes/UiKit.h"
#include "ui/HudText.h"
#include "ui/TraitLook.h"

using namespace UiKit::Builder;

namespace {

/// A hero badge as the board shows it: species colour, class glyph, level stars.
void Hero(Transform* parent, Vector2 pos, float size, SpeciesHero s, ClassHero c, int stars = 1) {
    engine::Image* badge = UiKit::Panel("Hero", parent, Place::Center(pos, {size, size}), Color::White(), "circle");
    // The species icon takes the place of the "circle" sprite the panel was made with.
    badge->SetSprite(TraitLook::SpeciesIcon(s));
    badge->SetRaycastTarget(false);
    // The glyph scales with the badge and the cast drops the fraction: a 46 unit badge gives 20.7,
    // so font size 20.
    UiKit::Label("Glyph", badge->transform(), Place::Fill(), TraitLook::ClassGlyph(c), static_cast<int>(size * 0.45f), C::Text,
                 engine::TextAnchor::MiddleCenter, true);
    for (int i = 0; i < stars; ++i) {
        // Centres the row of stars on the badge whatever their number. One star sits at 0; two on
        // an 80 unit badge sit at -12 and +12. The step of 0.3 sizes is just wider than a star's
        // 0.28, so neighbours don't touch.
        float x = (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * size * 0.3f;
        UiKit::Panel("Star", badge->transform(), Place::Center({x, size * 0.58f}, {size * 0.28f, size * 0.28f}), C::Gold, "star");
    }
}

void Caption(Transform* page, const std::string& title, const std::string& text) {
    // Place::At uses the anchor as pivot too, so the heading hangs 20 units below the page's top
    // edge and the text's lower edge stands 50 above the bottom, whatever the page height.
    UiKit::Label("Heading", page, Place::At({0.5f, 1.f}, {0.f, -20.f}, {860.f, 40.f}), title, 30, C::Text, engine::TextAnchor::MiddleCenter, true);
    UiKit::Label("Text", page, Place::At({0.5f, 0.f}, {0.f, 50.f}, {820.f, 90.f}), text, 22, C::Dim);
}

void Arrow(Transform* page, Vector2 pos) { UiKit::Label("Arrow", page, Place::Center(pos, {80.f, 70.f}), "\xE2\x86\x92", 54, C::Gold, engine::TextAnchor::MiddleCenter, true); }

GameObject* Page(const char* name, Transform* parent) { return UiKit::Node(name, parent, Place::Fill()); }

GameObject* BuyPage(Transform* parent) {
    GameObject* page = Page("PageBuy", parent);
    Transform* p = page->transform();
    Caption(p, "1. BUY HEROES", "Tap SHOP and buy heroes with your coins. They wait on your bench until you place them.");
    const SpeciesHero species[3] = {SpeciesHero::Human, SpeciesHero::Nature, SpeciesHero::Elemental};
    const ClassHero classes[3] = {ClassHero::Warrior, ClassHero::Hunter, ClassHero::Mage};
    for (int i = 0; i < 3; ++i) {
        // Card centres fall at -300, -190 and -80; with cards 96 wide that leaves gaps of 14.
        float x = -300.f + 110.f * static_cast<float>(i);
        engine::Image* card = UiKit::Panel("Offer", p, Place::Center({x, 20.f}, {96.f, 140.f}), C::PanelLight);
        Hero(card->transform(), {0.f, 16.f}, 60.f, species[i], classes[i]);
        UiKit::Panel("Coin", card->transform(), Place::Center({-16.f, -46.f}, {22.f, 22.f}), C::Gold, "circle");
        UiKit::Label("Price", card->transform(), Place::Center({12.f, -46.f}, {40.f, 26.f}), std::to_string(i + 1), 20, C::Gold, engine::TextAnchor::MiddleCenter, true);
    }
    Arrow(p, {-20.f, 20.f});
    for (int i = 0; i < 5; ++i) {
        // Slots run from 80 to 344 in steps of 66, which puts the middle one at 212, where the
        // "bench" label is centred.
        float x = 80.f + 66.f * static_cast<float>(i);
        UiKit::Panel("Slot", p, Place::Center({x, 20.f}, {58.f, 58.f}), Color::FromBytes(70, 80, 100), "roundedOutline");
        // Repeats the first offer's species and class, so the picture reads as that card having
        // been bought.
        if (i == 0) Hero(p, {x, 20.f}, 46.f, SpeciesHero::Human, ClassHero::Warrior);
    }
    UiKit::Label("Bench", p, Place::Center({212.f, -30.f}, {200.f, 30.f}), "bench", 18, C::Dim);
    return page;
}

GameObject* PlacePage(Transform* parent) {
    GameObject* page = Page("PagePlace", parent);
    Transform* p = page->transform();
    Caption(p, "2. PLACE AND MERGE",
            "In PREPARE, drag heroes from the bench onto your half of the board. Three copies of one hero merge into a stronger one.");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // Adding row and column makes neighbouring cells differ in parity, which gives the
            // checkerboard.
            Color cell = (r + c) % 2 == 0 ? Color::FromBytes(90, 120, 80) : Color::FromBytes(80, 108, 72);
            UiKit::Panel("Cell", p, Place::Center({-330.f + 62.f * static_cast<float>(c), 60.f - 58.f * static_cast<float>(r)}, {58.f, 54.f}), cell, "rounded");
        }
    // This is the centre of the cell at r = 1, c = 1 (-330 + 62, 60 - 58), so it must move along
    // with the grid's numbers.
    Hero(p, {-268.f, 2.f}, 44.f, SpeciesHero::Human, ClassHero::Warrior);
    UiKit::Label("Drag", p, Place::Center({-268.f, -66.f}, {200.f, 26.f}), "drag here", 16, C::Gold);
    for (int i = 0; i < 3; ++i) Hero(p, {40.f + 64.f * static_cast<float>(i), 20.f}, 52.f, SpeciesHero::Nature, ClassHero::Hunter);
    UiKit::Label("Equals", p, Place::Center({236.f, 20.f}, {40.f, 60.f}), "=", 44, C::Gold, engine::TextAnchor::MiddleCenter, true);
    // Same species and class as the three copies, but larger and with two stars, to show the merge
    // result.
    Hero(p, {320.f, 14.f}, 80.f, SpeciesHero::Nature, ClassHero::Hunter, 2);
    return page;
}

GameObject* TraitPage(Transform* parent) {
    GameObject* page = Page("PageTraits", parent);
    Transform* p = page->transform();
    Caption(p, "3. TRAITS",
            "Different heroes that share a species or a class switch on a trait bonus. Tap TRAITS to see them all, then press FIGHT!");
    // The two heroes share only their species; the count of 2 and the Elemental name further down
    // depend on that.
    Hero(p, {-260.f, 20.f}, 72.f, SpeciesHero::Elemental, ClassHero::Mage);
    Hero(p, {-160.f, 20.f}, 72.f, SpeciesHero::Elemental, ClassHero::Guardian);
    Arrow(p, {-50.f, 20.f});
    engine::Image* icon = UiKit::Panel("Trait", p, Place::Center({50.f, 20.f}, {72.f, 72.f}), Color::White(), "circle");
    icon->SetSprite(TraitLook::SpeciesIcon(SpeciesHero::Elemental));
    // Anchored and pivoted at the icon's lower right corner, then pushed 8 units out and 2 down so
    // it overhangs the edge.
    engine::Image* back = UiKit::Panel("CountBack", icon->transform(), Place::At({1.f, 0.f}, {8.f, -2.f}, {36.f, 30.f}), C::Panel);
    UiKit::Label("Count", back->transform(), Place::Fill(), HudText::Colored("2", HudText::kYellow), 22, C::Text, engine::TextAnchor::MiddleCenter, true);
    // Centred at 250 and 260 wide, the box starts at x = 120, clear of the icon; the bonus line
    // uses the same numbers to share that left edge.
    UiKit::Label("Name", p, Place::At({0.5f, 0.5f}, {250.f, 34.f}, {260.f, 34.f}), "Elemental", 26, C::Gold, engine::TextAnchor::MiddleLeft, true);
    UiKit::Label("Bonus", p, Place::At({0.5f, 0.5f}, {250.f, -2.f}, {260.f, 30.f}), "active: bonus for all Elementals", 16, C::Text, engine::TextAnchor::MiddleLeft);
    return page;
}

}  // namespace

// A braced list is evaluated left to right, so the pages are also created in the order they are
// returned.
std::vector<GameObject*> TutorialPages::Build(Transform* parent) { return {BuyPage(parent), PlacePage(parent), TraitPage(parent)}; }
