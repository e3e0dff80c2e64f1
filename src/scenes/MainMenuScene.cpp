/*
 * Builds the menu scene in code: a home screen with a map carousel, and over it a level list that
 * starts hidden and holds its own start-over question. Build prepares the art and the canvas, adds
 * a screen component to a full-size object, and passes both to a function that creates the widgets
 * and stores them in the component's fields. Clicks and layout changes come back later through
 * lambdas, some of which hold a Ref and test it before use. MapCell and LevelCell return recipes
 * that build a cell when run. An AdaptiveLayout on each screen and on the map cards swaps in a
 * second set of places when room is short.
 */
#include "scenes/MainMenuScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CellLevelSelection.h"
#include "frontend/CellMapSelection.h"
#include "frontend/FrontendArt.h"
#include "frontend/MapSelectionScrollView.h"
#include "frontend/UIContinueMatch.h"
#include "ui/UITextNotification.h"
#include "frontend/UIMenu.h"
#include "frontend/UISelectLevel.h"
#include "frontend/UIStartOverPopup.h"
#include "frontend/UIShiny.h"
#include "frontend/UiBuilder.h"
#include "scenes/PresentationAssets.h"
#include "scenes/UiKit.h"
#include "match/GameContent.h"
#include "presentation/AdaptiveLayout.h"
#include "presentation/PressFeedback.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIAnchorMoveY.h"
#include "scenes/FrontendScenes.h"
#include "ui/UIInterface.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Units each part of the menu needs: the logo clear of the settings button and the wallet; the
// map cards, with the continue offer above them, between the top and bottom rows.
const Vector2 kTopRowRoom{1200.f, 0.f};
// Serves twice: as the size the middle part is fitted to, and as the threshold of the layouts on
// the menu and on its map cards. Sharing it makes the carousel and the cards turn compact
// together.
const Vector2 kMiddleRoom{1200.f, 720.f};
// With less, the cards are shorter and the carousel narrower (the compact layout), so they keep
// the whole scale down to the smallest canvas a whole screen is given.
const Vector2 kCompactMiddleRoom{1000.f, 560.f};
// Leaves 10 units on either side of the 1000 that the compact middle is fitted to.
constexpr float kCompactCarouselWidth = 980.f;
// The level list: the heading clear of the back button; the chapter panel's height, with the
// five columns of levels beside it. With less the chapter is a band above the levels.
const Vector2 kLevelTopRowRoom{1140.f, 0.f};
// The width is used up: the chapter panel spans 30 to 410 and the levels 420 to 1280, so widening
// either one needs a larger room here.
const Vector2 kLevelContentRoom{1280.f, 680.f};
// The room below which the level screen turns compact. It is taller than the content's own 680, so
// the two values are separate settings.
const Vector2 kLevelNormalRoom{1280.f, 720.f};
const Vector2 kCompactLevelContentRoom{1000.f, 560.f};
// The band is 150 high, so it starts at 96, clear of the back button, which ends at 76. The
// levels' place is worked out from this edge too.
constexpr float kCompactBandBottom = 246.f;  // the chapter band's lower edge, from the top

/// Puts the element at its hidden place; Show() slides it in.
UIAnchorMoveX* SlideX(GameObject* go, float shown, float hidden, float delay) {
    // Stores both places and the delay but starts nothing. Just the x is moved here, so the y
    // given by the builder stays.
    auto* s = go->AddComponent<UIAnchorMoveX>();
    s->m_anchorPosX = shown;
    s->m_anchorPosHideX = hidden;
    // Callers stagger these, so the pieces arrive one after another: 0 for the settings button,
    // 0.08 for the carousel, 0.2 for the wallets.
    s->m_delay = delay;
    go->rectTransform()->anchoredPosition.x = hidden;
    return s;
}

// The vertical twin of SlideX. The sign of the hidden place follows the anchor: pieces hung from
// the top hide at a positive y, above the edge, and those on the bottom row at a negative one,
// below it.
UIAnchorMoveY* SlideY(GameObject* go, float shown, float hidden, float delay) {
    auto* s = go->AddComponent<UIAnchorMoveY>();
    s->m_anchorPosY = shown;
    s->m_anchorPosHideY = hidden;
    s->m_delay = delay;
    go->rectTransform()->anchoredPosition.y = hidden;
    return s;
}

// Builds an icon with a dark slot against its right side and returns the slot, into which the
// caller puts the number. Around x the pair covers -65 to +55, so wallets at -78 and 78 span -143
// to -23 and 13 to 133, inside the 320 wide panel.
engine::Image* Wallet(GameObject* parent, const char* name, const char* icon, float x) {
    UiBuilder::Panel(std::string(name) + "Icon", parent, {0.5f, 0.5f}, {x - 48.f, 0.f}, {34.f, 34.f}, engine::Color::White(), icon);
    return UiBuilder::Panel(std::string(name) + "Slot", parent, {0.5f, 0.5f}, {x + 12.f, 0.f}, {86.f, 40.f},
                            UiBuilder::kInk.WithAlpha(0.6f));
}

// Creates the home screen's widgets under root and fills the fields of menu, which must already
// exist. The pieces given a slide are left at their hidden places, so they stay out of sight until
// something shows them.
void BuildMenu(UIMenu* menu, GameObject* root) {
    // The top row and the middle shrink, each only as far as its pieces need to stay apart, when
    // the interface scale leaves fewer units than the reference frame; the bottom row always fits.
    GameObject* top = UiBuilder::Fitted("TopRow", root, kTopRowRoom);
    GameObject* middle = UiBuilder::Fitted("Middle", root, kMiddleRoom);
    engine::Button* settings = UiBuilder::Button("menu.settings", top, {0.f, 1.f}, {100.f, -48.f}, {160.f, 56.f}, "Settings",
                                                 UiBuilder::kPanelLight, 22);
    // At -200 the 160 wide button ends 120 units left of the edge, fully out of view.
    menu->m_settingButtonAnimation = SlideX(settings->gameObject(), 100.f, -200.f, 0.f);
    settings->onClick.AddListener(menu, [menu] { menu->OnSettingClicked(); });

    engine::Text* logo = UiBuilder::Label("Logo", top, {0.5f, 1.f}, {0.f, -62.f}, {700.f, 80.f}, "Crystal Tactics", 58,
                                          UiBuilder::kAccent);
    logo->SetBold(true);
    menu->m_logoAnimation = SlideY(logo->gameObject(), -62.f, 140.f, 0.04f);

    GameObject* info =
        UiBuilder::Panel("Info", top, {1.f, 1.f}, {-180.f, -48.f}, {320.f, 60.f}, UiBuilder::kPanel)->gameObject();
    engine::Image* coinSlot = Wallet(info, "Coin", FrontendArt::kIconCoin, -78.f);
    engine::Image* cashSlot = Wallet(info, "Cash", FrontendArt::kIconCash, 78.f);
    // The numbers are children of the slots, and the slots of the info panel, so one slide on the
    // panel moves both wallets. The "0" stands until the menu writes a balance.
    menu->m_textCoin = UiBuilder::Label("TextCoin", coinSlot->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {86.f, 40.f}, "0", 24);
    menu->m_textCash = UiBuilder::Label("TextCash", cashSlot->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {86.f, 40.f}, "0", 24);
    menu->m_infoAnimation = SlideY(info, -48.f, 140.f, 0.2f);

    // Above the carousel, only while a saved match can be continued.
    engine::Button* resume = UiBuilder::Button("menu.continue", middle, {0.5f, 1.f}, {0.f, -124.f}, {560.f, 38.f}, "Continue",
                                               UiBuilder::kAction, 22);
    // The component sits on the button it describes, and its caption is the text the button was
    // built with, looked up among the children.
    auto* offer = resume->gameObject()->AddComponent<UIContinueMatch>();
    offer->SetCaption(resume->gameObject()->GetComponentInChildren<engine::Text>());
    // The click is registered under menu, not under the offer, so the lambda holds a Ref and
    // checks that the offer still exists.
    engine::Ref<UIContinueMatch> offerRef = offer;
    resume->onClick.AddListener(menu, [offerRef] {
        if (offerRef) offerRef->OnClicked();
    });

    // The carousel belongs to the fitted middle, while the bottom buttons hang directly on root
    // and are not shrunk with it.
    GameObject* carousel = UiBuilder::Box("MapCarousel", middle, {0.5f, 0.5f}, {0.f, 6.f}, {1180.f, 420.f});
    auto* view = carousel->AddComponent<engine::CarouselView>();
    // The carousel slides in sideways: the compact layout moves it only up and down.
    auto* layout = root->AddComponent<AdaptiveLayout>();
    layout->SetNormalRoom(kMiddleRoom);
    // The callback can run at a later change of size, so it holds Refs instead of plain pointers.
    engine::Ref<engine::RectTransform> middleRect = middle->rectTransform(), carouselRect = carousel->rectTransform();
    engine::Ref<engine::CarouselView> viewRef = view;
    // Changes what the layout can't express as a fixed place: the minimum of the fitted parent and
    // single coordinates of the carousel. The room's exact size is not needed here.
    layout->OnChange([middleRect, carouselRect, viewRef](bool compact, Vector2) {
        if (!middleRect || !carouselRect || !viewRef) return;
        // Without the smaller minimum the middle would still be scaled down to fit 720 units, and
        // the shorter cards would gain nothing.
        middleRect->minimumSize = compact ? kCompactMiddleRoom : kMiddleRoom;
        // Moves the cards below the continue offer. In a middle 560 high the offer ends 137 above
        // the centre, and a compact card face of 310 centred on -22 starts at 133.
        carouselRect->anchoredPosition.y = compact ? -22.f : 6.f;
        carouselRect->sizeDelta.x = compact ? kCompactCarouselWidth : 1180.f;
        // Setting the position to its present value makes the view place its cells again. This is
        // left out during a scroll, so that a movement under way is not disturbed.
        if (!viewRef->isScrolling()) viewRef->SetScrollPosition(viewRef->scrollPosition());  // the cells spread over the new width
    });
    // Gives the map cells names in the style of the other menu buttons, such as "menu.settings".
    view->SetCellConsolePrefix("menu.map.");
    view->SetCellInterval(0.3f);
    auto* scroll = carousel->AddComponent<MapSelectionScrollView>();
    // The scroll component needs both the view and the cell recipe, so they are set before the
    // menu gets hold of it.
    scroll->scroller = view;
    scroll->cellPrefab = MainMenuScene::MapCell();
    menu->m_scrollView = scroll;
    menu->m_scrollAnimation = SlideX(carousel, 0.f, -1500.f, 0.08f);

    // What differs between the bottom buttons as plain data. Their handlers are chosen in the
    // loop, since they don't all take the same arguments.
    struct Bottom {
        const char* name;
        const char* caption;
        float x;
        float delay;
    };
    // Buttons 230 wide placed 270 apart leave gaps of 40. The whole row spans 770 units, less than
    // even the compact room.
    const Bottom buttons[] = {{"menu.library", "Heroes", -270.f, 0.1f},
                              {"menu.arena", "Arena", 0.f, 0.13f},
                              {"menu.artifact", "Artifacts", 270.f, 0.16f}};
    // Pointers to the menu's own fields, in the same order as the table above; the loop writes
    // each slide through them. A new button needs an entry in both arrays and a higher loop count.
    engine::Ref<UIAnchorMoveY>* slides[] = {&menu->m_buttonLibraryAnimation, &menu->m_buttonArenaAnimation,
                                            &menu->m_buttonArtifactAnimation};
    for (int i = 0; i < 3; ++i) {
        const Bottom& b = buttons[i];
        engine::Button* button = UiBuilder::Button(b.name, root, {0.5f, 0.f}, {b.x, 62.f}, {230.f, 70.f}, b.caption,
                                                   i == 0 ? UiBuilder::kAction : UiBuilder::kPanelLight, 26);
        *slides[i] = SlideY(button->gameObject(), 62.f, -140.f, b.delay);
        // Two handlers are told which button was pressed. The pointer is captured by a listener on
        // that same button, so it is good whenever a click arrives.
        engine::Transform* at = button->transform();
        // The handler is picked by position in the table: 0 opens the heroes, 1 the arena, 2 the
        // artifacts. Reordering the table means changing these tests as well.
        if (i == 0) button->onClick.AddListener(menu, [menu] { menu->OnLibraryHeroClicked(); });
        if (i == 1) button->onClick.AddListener(menu, [menu, at] { menu->OnArenaClicked(at); });
        if (i == 2) button->onClick.AddListener(menu, [menu, at] { menu->OnArtifactClicked(at); });
    }
    menu->m_notify = UiBuilder::Notice(root, 340.f, 30);
}

// Over the level screen, catching every touch while it asks.
UIStartOverPopup* StartOverQuestion(GameObject* parent) {
    // The component goes on the holder and the visible parts under Root, so Root can be switched
    // off while the component stays active.
    GameObject* holder = UiBuilder::Full("UIStartOverPopup", parent);
    auto* popup = holder->AddComponent<UIStartOverPopup>();
    UIStartOverPopup::Layout l;
    GameObject* root = UiBuilder::Full("Root", holder);
    l.root = root;
    // Made before the panel, so it lies behind it, and it covers the full screen so that touches
    // beside the panel don't reach the levels.
    UiBuilder::Cover("Shade", root, UiBuilder::kInk.WithAlpha(0.85f));
    GameObject* panel = UiBuilder::Panel("Panel", root, {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 300.f}, UiBuilder::kPanel)->gameObject();
    engine::Text* title = UiBuilder::Label("Title", panel, {0.5f, 1.f}, {0.f, -48.f}, {560.f, 50.f}, "Start this level?", 34, UiBuilder::kAccent);
    title->SetBold(true);
    // Left blank here; the popup receives this label through its layout and can fill in the
    // question's details.
    l.text = UiBuilder::Label("Text", panel, {0.5f, 0.5f}, {0.f, 14.f}, {560.f, 90.f}, "", 22, UiBuilder::kMuted);
    // Both answers test this Ref before calling the popup.
    engine::Ref<UIStartOverPopup> p = popup;
    // Two buttons 260 wide at -145 and 145 leave 30 between them and 35 to either edge of the 620
    // wide panel.
    UiBuilder::Button("levels.startover", panel, {0.5f, 0.f}, {-145.f, 58.f}, {260.f, 64.f}, "START", UiBuilder::kAction, 26)
        ->onClick.AddListener(popup, [p] { if (p) p->OnStart(); });
    UiBuilder::Button("levels.keep", panel, {0.5f, 0.f}, {145.f, 58.f}, {260.f, 64.f}, "KEEP SAVED MATCH", UiBuilder::kPanelLight, 20)
        ->onClick.AddListener(popup, [p] { if (p) p->OnKeep(); });
    // Handed over last, when the root and the text are both set.
    popup->SetLayout(l);
    return popup;
}

// Builds the level list under holder and fills the fields of screen. The layout is created midway
// because its entries need the chapter's widgets, and the heading and levels join it once they
// exist.
void BuildLevelScreen(UISelectLevel* screen, GameObject* holder) {
    auto* group = holder->AddComponent<engine::CanvasGroup>();
    // Transparent from the start, and Root is switched off at the end, so showing the screen takes
    // both an active Root and a raised alpha.
    group->SetAlpha(0.f);
    screen->m_canvasGroup = group;
    GameObject* root = UiBuilder::Full("Root", holder);
    screen->m_root = root;
    UiBuilder::Cover("Shade", root, UiBuilder::kInk.WithAlpha(0.97f));

    // The chapter panel and the levels beside it fill the reference frame's width; the top row has room to spare.
    GameObject* content = UiBuilder::Fitted("Content", root, kLevelContentRoom);
    // Hung from the left edge: a centre of 220 and a width of 380 put it from 30 to 410.
    GameObject* side = UiBuilder::Panel("Chapter", content, {0.f, 0.5f}, {220.f, -20.f}, {380.f, 600.f}, UiBuilder::kPanel)->gameObject();
    screen->m_iconChapter = UiBuilder::Panel("ChapterIcon", side, {0.5f, 1.f}, {0.f, -130.f}, {340.f, 212.f},
                                             engine::Color::White(), "");
    // The title, description and picture start without content, to be set for the chapter on show.
    engine::Text* title = UiBuilder::Label("ChapterTitle", side, {0.5f, 1.f}, {0.f, -275.f}, {340.f, 50.f}, "", 38, UiBuilder::kAccent);
    title->SetBold(true);
    screen->m_chapterTitle = title;
    screen->m_chapterDescription = UiBuilder::Label("ChapterDescription", side, {0.5f, 1.f}, {0.f, -360.f}, {330.f, 110.f}, "", 22,
                                                    UiBuilder::kMuted);
    engine::Button* prev = UiBuilder::Button("levels.prev", side, {0.5f, 0.f}, {-80.f, 62.f}, {120.f, 64.f}, "<", UiBuilder::kPanelLight, 34);
    engine::Button* next = UiBuilder::Button("levels.next", side, {0.5f, 0.f}, {80.f, 62.f}, {120.f, 64.f}, ">", UiBuilder::kPanelLight, 34);
    // Turning the page is left to the screen; the buttons hold no chapter number.
    prev->onClick.AddListener(screen, [screen] { screen->OnPrevChapter(); });
    next->onClick.AddListener(screen, [screen] { screen->OnNextChapter(); });

    // Compact: the chapter is a band under the top row (picture, then title and description, then
    // the arrows) and the row of levels sits under it, all at the whole scale.
    auto* layout = root->AddComponent<AdaptiveLayout>();
    // From here on, Add gives a widget its compact anchor, place and size; the values it was built
    // with serve as the normal ones.
    layout->SetNormalRoom(kLevelNormalRoom);
    // The place is the centre, so half the height of 150 is taken off the lower edge: 246 - 75 =
    // 171 below the top, which makes the band run from 96 to 246.
    layout->Add(side, {0.5f, 1.f}, {0.f, -(kCompactBandBottom - 75.f)}, {984.f, 150.f});
    // Keeps the picture's proportions: 200 by 125 is 1.6, as 340 by 212 very nearly is. In the
    // band it covers 16 to 216, and the texts start at 238.
    layout->Add(screen->m_iconChapter->gameObject(), {0.f, 0.5f}, {116.f, 0.f}, {200.f, 125.f});
    layout->Add(title->gameObject(), {0.f, 0.5f}, {478.f, 38.f}, {480.f, 50.f});
    layout->Add(screen->m_chapterDescription->gameObject(), {0.f, 0.5f}, {478.f, -24.f}, {480.f, 84.f});
    // The arrows move from the panel's bottom to the band's right end. In a band 984 wide they
    // cover 739 to 849 and 859 to 969, clear of the texts, which end at 718.
    layout->Add(prev->gameObject(), {1.f, 0.5f}, {-190.f, 0.f}, {110.f, 64.f});
    layout->Add(next->gameObject(), {1.f, 0.5f}, {-70.f, 0.f}, {110.f, 64.f});
    engine::Ref<engine::RectTransform> contentRect = content->rectTransform();
    // Lowers the content's minimum together with the switch, so the compact places are shown
    // without being scaled down for the wide arrangement.
    layout->OnChange([contentRect](bool compact, Vector2) {
        if (contentRect) contentRect->minimumSize = compact ? kCompactLevelContentRoom : kLevelContentRoom;
    });

    // Fitted apart from the content, so the heading and the back button shrink by what their own
    // row needs.
    GameObject* top = UiBuilder::Fitted("TopRow", root, kLevelTopRowRoom);
    // Set 200 right of the middle to stand over the levels, whose centre is at 210, rather than
    // over the chapter panel.
    engine::Text* heading = UiBuilder::Label("Heading", top, {0.5f, 1.f}, {200.f, -62.f}, {700.f, 60.f}, "Choose a level", 40);
    heading->SetBold(true);
    // Over the levels in both layouts: they stand in the middle of the compact one.
    layout->Add(heading->gameObject(), {0.5f, 1.f}, {0.f, -62.f}, {500.f, 60.f});
    engine::Button* back = UiBuilder::Button("levels.back", top, {1.f, 1.f}, {-100.f, -48.f}, {160.f, 56.f}, "Back",
                                             UiBuilder::kPanelLight, 22);
    back->onClick.AddListener(screen, [screen] { screen->Hide(); });

    // Five level cells of 156 take 780 of the 860 units, which leaves 80 for the gaps.
    screen->m_containerCell = UiBuilder::Box("Levels", content, {0.5f, 0.5f}, {210.f, 60.f}, {860.f, 240.f});
    // At 381 the 240 high row starts 261 below the top, 15 under the band. This is the highest
    // place it may take.
    layout->Add(screen->m_containerCell.Get(), {0.5f, 1.f}, {0.f, -381.f}, {860.f, 240.f});
    // The row of levels in the middle of the room under the band.
    engine::Ref<engine::RectTransform> levelsRect = screen->m_containerCell->rectTransform();
    // Refines the fixed place above with the real height of the room; the normal layout is left as
    // it is.
    layout->OnChange([levelsRect](bool compact, Vector2 room) {
        // With 560 units the middle of the space below the band is 246 + 314 * 0.5 = 403, so the
        // row is centred there. Under 516 units the result would fall below 381, and the maximum
        // keeps the row off the band.
        if (compact && levelsRect) levelsRect->anchoredPosition.y = -std::max(381.f, kCompactBandBottom + (room.y - kCompactBandBottom) * 0.5f);
    });
    screen->m_cellPrefab = MainMenuScene::LevelCell();
    screen->m_notify = UiBuilder::Notice(root, 340.f, 30);
    // Placed under Root after the other widgets, so it covers them and disappears with the screen.
    screen->m_startOver = StartOverQuestion(root);
    // Comes after everything under Root has been built, so the scene opens on the menu alone.
    root->SetActive(false);
}

}  // namespace

// The lambda captures nothing, so the recipe can be kept and run at any time, and every run builds
// a fresh card.
engine::Prefab MainMenuScene::MapCell() {
    return engine::Prefab{"CellMapSelection", [] {
                              GameObject* cell = GameObject::CreateUI("CellMapSelection");
                              cell->rectTransform()->sizeDelta = {320.f, 390.f};
                              auto* c = cell->AddComponent<CellMapSelection>();
                              // Made before the face and 16 units larger, so it lies behind and
                              // can show as an 8 unit border. It starts fully transparent and is
                              // handed to the cell as its image.
                              engine::Image* glow = UiBuilder::Panel("Highlight", cell, {0.5f, 0.5f}, {0.f, 0.f}, {336.f, 406.f},
                                                                     engine::Color::White().WithAlpha(0.f));
                              // The highlight is decoration; touches are left to the face.
                              glow->SetRaycastTarget(false);
                              c->image = glow;
                              engine::Image* face = UiBuilder::Panel("Face", cell, {0.5f, 0.5f}, {0.f, 0.f}, {320.f, 390.f}, UiBuilder::kPanel);
                              // The button sits on the face, not on the cell's own object, so the
                              // highlight around it is not part of the touch area.
                              auto* button = face->gameObject()->AddComponent<engine::Button>();
                              button->SetTargetGraphic(face);
                              PressFeedback::Attach(button);
                              c->button = button;
                              c->m_icon = UiBuilder::Panel("Icon", face->gameObject(), {0.5f, 1.f}, {0.f, -110.f}, {296.f, 185.f},
                                                           engine::Color::White(), "");
                              engine::Text* title = UiBuilder::Label("Title", face->gameObject(), {0.5f, 1.f}, {0.f, -235.f},
                                                                     {300.f, 44.f}, "", 32, UiBuilder::kAccent);
                              title->SetBold(true);
                              c->m_textTitle = title;
                              c->m_description = UiBuilder::Label("Description", face->gameObject(), {0.5f, 1.f}, {0.f, -310.f},
                                                                  {290.f, 100.f}, "", 19, UiBuilder::kMuted);
                              // Compact: a shorter card, its picture smaller in the same proportions.
                              auto* layout = cell->AddComponent<AdaptiveLayout>();
                              // The same threshold as the menu's layout; with another value, short
                              // cards could appear in a tall carousel.
                              layout->SetNormalRoom(kMiddleRoom);
                              // Again 16 more than the compact face below in both directions,
                              // which keeps the border at 8 units.
                              layout->Add(glow->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {336.f, 326.f});
                              layout->Add(face->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {320.f, 310.f});
                              layout->Add(c->m_icon->gameObject(), {0.5f, 1.f}, {0.f, -78.f}, {212.f, 132.f});
                              // Stacked without overlap in the 310 high face: the picture ends at
                              // 144, the title covers 148 to 192 and the description 200 to 290.
                              layout->Add(title->gameObject(), {0.5f, 1.f}, {0.f, -170.f}, {300.f, 44.f});
                              layout->Add(c->m_description->gameObject(), {0.5f, 1.f}, {0.f, -245.f}, {290.f, 90.f});
                              return cell;
                          }};
}

// Builds one cell of the level list. It has no compact form, because both layouts give the list
// the same 860 by 240 box.
engine::Prefab MainMenuScene::LevelCell() {
    return engine::Prefab{"CellLevelSelection", [] {
                              // Must come before the icon lookups further down, which expect the
                              // art to be in the atlas.
                              FrontendArt::EnsureIcons();
                              GameObject* cell = GameObject::CreateUI("CellLevelSelection");
                              cell->rectTransform()->sizeDelta = {156.f, 222.f};
                              // The cell itself is the face and the button here, unlike the map
                              // card, which has a separate child for them.
                              engine::Image* face = cell->AddComponent<engine::Image>();
                              face->SetSprite(engine::SpriteAtlas::Get("rounded"));
                              // Sliced, so the rounded corners keep their shape when the sprite is
                              // stretched to the cell.
                              face->SetType(engine::Image::Type::Sliced);
                              face->SetColor(UiBuilder::kPanelLight);
                              auto* c = cell->AddComponent<CellLevelSelection>();
                              auto* button = cell->AddComponent<engine::Button>();
                              button->SetTargetGraphic(face);
                              PressFeedback::Attach(button);
                              c->button = button;
                              c->m_background = UiBuilder::Panel("Picture", cell, {0.5f, 1.f}, {0.f, -58.f}, {144.f, 104.f},
                                                                 engine::Color::White(), "");
                              engine::Text* level = UiBuilder::Label("Level", cell, {0.5f, 1.f}, {0.f, -130.f}, {150.f, 30.f}, "", 24);
                              level->SetBold(true);
                              c->m_textLevel = level;
                              c->m_textCountRound = UiBuilder::Label("Rounds", cell, {0.5f, 1.f}, {0.f, -157.f}, {150.f, 24.f}, "", 17,
                                                                     UiBuilder::kMuted);
                              c->m_textStatus = UiBuilder::Label("Status", cell, {0.5f, 1.f}, {0.f, -192.f}, {150.f, 28.f}, "", 20,
                                                                 UiBuilder::kAccent);
                              // Made after the picture and the texts, so it dims them, but before
                              // the status icon, which stays bright on top.
                              engine::Image* overlay = UiBuilder::Cover("LockedOverlay", cell, engine::Color::Black().WithAlpha(0.55f));
                              // Touches pass through to the cell's button even under the overlay,
                              // so what a press on a locked level does is up to the cell.
                              overlay->SetRaycastTarget(false);
                              c->m_overlapLockedImage = overlay;
                              engine::Image* icon = UiBuilder::Panel("StatusIcon", cell, {1.f, 1.f}, {-22.f, -22.f}, {34.f, 34.f},
                                                                     engine::Color::White(), "");
                              icon->SetRaycastTarget(false);
                              c->m_iconStatus = icon;
                              // Both status pictures are looked up once and kept, so the cell can
                              // switch between them without asking the atlas.
                              c->m_completed = engine::SpriteAtlas::Get(FrontendArt::kIconCompleted);
                              c->m_locked = engine::SpriteAtlas::Get(FrontendArt::kIconLocked);
                              // The sweep stays inside the cell's picture; the floating message may leave the cell.
                              GameObject* mask = UiBuilder::Box("ShineMask", cell, {0.5f, 1.f}, {0.f, -58.f}, {144.f, 104.f});
                              // Clips the band to the same 144 by 104 rectangle the picture fills.
                              mask->AddComponent<engine::RectMask2D>();
                              // Taller than the mask, 120 against 104, so the sweep covers the
                              // picture's full height.
                              engine::Image* band = UiBuilder::Panel("ShineBand", mask, {0.5f, 0.5f}, {0.f, 0.f}, {44.f, 120.f},
                                                                     engine::Color::White().WithAlpha(0.8f), FrontendArt::kShine);
                              band->SetRaycastTarget(false);
                              // The band starts switched off, and UIShiny gets its rectangle to
                              // move.
                              band->gameObject()->SetActive(false);
                              auto* shiny = cell->AddComponent<UIShiny>();
                              shiny->m_band = band->gameObject()->rectTransform();
                              c->m_uiShiny = shiny;
                              // Returned inactive, unlike the map card: whoever places a cell has
                              // to activate it.
                              cell->SetActive(false);
                              return cell;
                          }};
}

// Ties the builder to the scene's name; nothing is created until the scene manager runs Build.
void MainMenuScene::Register() { engine::SceneManager::Register(kName, &MainMenuScene::Build); }

void MainMenuScene::Build() {
    PresentationAssets::Install();  // icons and popup templates the screens use
    // May be null, in which case the menu gets no maps and just the icons are prepared.
    const GameContent* content = FrontendScenes::Content();
    GameObject* canvas = UiBuilder::Canvas("MenuCanvas", 0);
    canvas->GetComponent<engine::Canvas>()->SetMinimumUnits(UiKit::kMatchMinimum);
    // Done before the screens are built, because their widgets ask for this art by name.
    if (content && content->Maps()) FrontendArt::Ensure(*content->Maps());
    else FrontendArt::EnsureIcons();
    UiBuilder::Cover("Background", canvas, UiBuilder::kInk);
    UiBuilder::Panel("Glow", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {1300.f, 520.f}, UiBuilder::kPanel.WithAlpha(0.35f), "circle")
        ->SetRaycastTarget(false);

    // The menu is created before the level screen, so the level screen lies over it when shown.
    GameObject* menuRoot = UiBuilder::Full("UIMenu", canvas);
    auto* menu = menuRoot->AddComponent<UIMenu>();
    // Set before BuildMenu, so the maps are in place by the time the carousel is attached.
    if (content) menu->m_configs = content->Maps();
    BuildMenu(menu, menuRoot);

    GameObject* levelHolder = UiBuilder::Full("UISelectLevel", canvas);
    auto* screen = levelHolder->AddComponent<UISelectLevel>();
    BuildLevelScreen(screen, levelHolder);

    // The registry goes last, so it wakes with every screen of the scene already in place.
    canvas->AddComponent<UIInterface>();
}
