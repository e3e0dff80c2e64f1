/*
 * Adds the optional tools of the match screen: tooltips, the battle meters with their log, the
 * hotkeys and undo, plus two rows for the settings popup. Build creates the widgets in code,
 * collects pointers to them in a Layout struct and hands that to the component that drives them.
 * Button handlers look up their target when pressed or test a Ref first, so a press does nothing
 * once the target is gone. Option rows and tooltips take functions instead of fixed strings,
 * because the state they describe changes after they are built.
 */
#include "scenes/ComfortHud.h"

#include <functional>
#include <string>

#include "economy/UndoStack.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "presentation/InterfaceScale.h"
#include "presentation/SpeciesPalette.h"
#include "scenes/MainGameScene.h"
#include "scenes/UiKit.h"
#include "ui/BattleMetersPanel.h"
#include "ui/HotkeyMap.h"
#include "ui/TooltipService.h"
#include "ui/TooltipSource.h"
#include "ui/UITopHud.h"
#include "ui/TraitLook.h"
#include "ui/UIInterface.h"

using namespace UiKit::Builder;

namespace {

// Ten rows of 37 below the 40 units left for the caption end at about 406, inside the column's
// height of 430. Raising the count or the row height needs a taller column and panel.
constexpr int kRowsPerSide = 10;
constexpr float kColumnWidth = 440.f;
constexpr float kRowHeight = 37.f;

// Falls back step by step: a plain circle without a factory or config, the hero's own icon if the
// atlas has it, otherwise the icon of its species. The meters panel receives this function through
// its layout.
engine::SpritePtr Portrait(HeroType type) {
    const HeroFactory* factory = MainGameScene::GetContent().heroFactory.get();
    const HeroConfig* config = factory ? factory->GetDataByID(type) : nullptr;
    if (!config) return engine::SpriteAtlas::Get("circle");
    if (engine::SpriteAtlas::Has(config->Icon())) return engine::SpriteAtlas::Get(config->Icon());
    return TraitLook::SpeciesIcon(config->Species());
}

// Builds one empty row and returns its widgets for the panel to fill in later. Rows hang from the
// column's top left corner: index 2 starts at -40 - 2 * 37 = -114 and is 33 high, which leaves a
// gap of 4 to the next one.
BattleMetersPanel::Row MeterRow(Transform* column, int index) {
    BattleMetersPanel::Row row;
    GameObject* go = UiKit::Node("Row" + std::to_string(index + 1), column,
                                 Place::At(kTopLeft, {0.f, -40.f - kRowHeight * static_cast<float>(index)}, {kColumnWidth, kRowHeight - 4.f}));
    go->rectTransform()->pivot = {0.f, 1.f};
    Transform* t = go->transform();
    row.root = go;
    // Left-pivoted: the portrait ends at 36, clear of the name and figures starting at 44.
    engine::Image* portrait = UiKit::Panel("Portrait", t, Place::At({0.f, 0.5f}, {4.f, 0.f}, {32.f, 32.f}), Color::White(), "circle");
    portrait->SetPreserveAspect(true);
    row.portrait = portrait;
    row.name = UiKit::Label("Name", t, Place::At({0.f, 1.f}, {44.f, -9.f}, {170.f, 18.f}), "", 14, C::Text, engine::TextAnchor::MiddleLeft, true);
    row.name->rectTransform()->pivot = {0.f, 0.5f};
    row.figures = UiKit::Label("Figures", t, Place::At({0.f, 0.f}, {44.f, 8.f}, {390.f, 16.f}), "", 12, C::Dim, engine::TextAnchor::MiddleLeft);
    row.figures->rectTransform()->pivot = {0.f, 0.5f};
    engine::Image* track = UiKit::Panel("Track", t, Place::At({0.f, 1.f}, {220.f, -9.f}, {170.f, 14.f}), Color::FromBytes(10, 12, 18), "bar");
    track->rectTransform()->pivot = {0.f, 0.5f};
    engine::Image* fill = UiKit::Panel("Fill", track->transform(), Place::Fill(), C::Gold, "pixel");
    // A filled image can show part of its width, which lets the panel draw a share without
    // resizing the object.
    fill->SetType(engine::Image::Type::Filled);
    row.bar = fill;
    row.dealt = UiKit::Label("Dealt", t, Place::At({1.f, 1.f}, {-6.f, -9.f}, {50.f, 18.f}), "0", 14, C::Gold, engine::TextAnchor::MiddleRight, true);
    row.dealt->rectTransform()->pivot = {1.f, 0.5f};
    return row;
}

void BuildMetersPanel(Transform* popups) {
    GameObject* root = UiKit::Screen("BattleMetersPanel", popups);
    auto* panel = root->AddComponent<BattleMetersPanel>();
    // The handlers below capture this Ref instead of the raw pointer and test it before each use.
    engine::Ref<BattleMetersPanel> p = panel;
    BattleMetersPanel::Layout l;
    l.group = root->GetComponent<engine::CanvasGroup>();
    // No shade: while it shows by itself at the end of a round, the rest of the screen stays usable.
    engine::Image* box = UiKit::Panel("Panel", root->transform(), Place::Center({0.f, -20.f}, {940.f, 530.f}), Color::FromBytes(18, 22, 32, 250));
    Transform* b = box->transform();
    l.box = box->gameObject();
    l.title = UiKit::Label("Title", b, Place::At(kTop, {0.f, -28.f}, {600.f, 40.f}), "BATTLE METERS", 26, C::Gold, engine::TextAnchor::MiddleCenter, true);
    UiKit::MakeButton("meters.close", b, Place::At(kTopRight, {-40.f, -30.f}, {56.f, 48.f}), "X", C::Danger, [p] { if (p) p->Hide(); }, 22);
    engine::Button* tab = UiKit::MakeButton("meters.log", b, Place::At(kTopLeft, {70.f, -30.f}, {120.f, 48.f}), "LOG", C::Button, [p] {
        if (p) p->ShowLog(!p->IsLogShown());
    }, 18);
    // The caption is looked up by name, so this depends on MakeButton naming its text child
    // "Caption".
    l.tabCaption = tab->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>();

    // Meters and log are two full-size nodes over the same area, kept apart so that the panel can
    // switch between them as wholes.
    GameObject* meters = UiKit::Node("Meters", b, Place::Fill());
    l.metersView = meters;
    auto column = [&](const char* name, float x, const char* caption, Color colour) {
        GameObject* c = UiKit::Node(name, meters->transform(), Place::At(kTopLeft, {x, -78.f}, {kColumnWidth, 430.f}));
        c->rectTransform()->pivot = {0.f, 1.f};
        UiKit::Label("Caption", c->transform(), Place::At(kTopLeft, {0.f, -14.f}, {kColumnWidth, 24.f}), caption, 16, colour,
                     engine::TextAnchor::MiddleLeft, true)->rectTransform()->pivot = {0.f, 0.5f};
        return c->transform();
    };
    // The columns start at 20 and 480 and are 440 wide, so they end at 460 and 920: a gap of 20
    // between them and 20 left at the right of the 940 box.
    Transform* mine = column("Player", 20.f, "YOUR HEROES", Color::FromBytes(110, 170, 240));
    Transform* theirs = column("Enemy", 480.f, "ENEMIES", C::Danger);
    // Both lists grow together, so the same index means the same height on either side.
    for (int i = 0; i < kRowsPerSide; ++i) {
        l.player.push_back(MeterRow(mine, i));
        l.enemy.push_back(MeterRow(theirs, i));
    }

    GameObject* log = UiKit::Node("Log", b, Place::Fill());
    l.logView = log;
    engine::Text* text = UiKit::Label("Lines", log->transform(), Place::At(kTopLeft, {30.f, -78.f}, {840.f, 430.f}), "", 15, C::Text,
                                      engine::TextAnchor::UpperLeft);
    text->rectTransform()->pivot = {0.f, 1.f};
    l.logText = text;
    // Centred 30 from the right edge and 24 wide, the bar covers 898 to 922 of the box, clear of
    // the log text, which ends at 870.
    engine::Image* track = UiKit::Panel("Scroll", log->transform(), Place::At(kTopRight, {-30.f, -78.f}, {24.f, 430.f}), C::PanelLight, "bar");
    track->rectTransform()->pivot = {0.5f, 1.f};
    engine::Image* handle = UiKit::Panel("Handle", track->transform(), Place::Fill(), C::Gold, "rounded");
    handle->rectTransform()->sizeDelta = {0.f, 0.f};
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::TopToBottom);
    bar->SetHandleRect(handle->rectTransform());
    l.logScroll = bar;
    l.portrait = &Portrait;
    // Handed over last, when the layout's fields have been filled in; anything set in `l` after
    // this call may not reach the panel.
    panel->SetLayout(l);
}

// The tooltip gets a canvas of its own, with a sorting order that puts it over the popups.
void BuildTooltips(Transform* interface) {
    GameObject* root = GameObject::CreateUI("TooltipCanvas", interface);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(ComfortHud::kTooltipCanvasOrder);
    TooltipService::Layout l;
    l.canvas = canvas;
    engine::Image* panel = UiKit::Panel("Tooltip", root->transform(), Place::At({0.f, 0.f}, {0.f, 0.f}, {TooltipService::kWidth, 60.f}),
                                        Color::FromBytes(12, 16, 26, 245));
    // Neither the panel nor its text takes the pointer; otherwise a tooltip could cover the very
    // object being hovered and end its own hover.
    panel->SetRaycastTarget(false);
    l.panel = panel;
    engine::Text* text = UiKit::Label("Text", panel->transform(), Place::Fill(), "", 14, C::Text, engine::TextAnchor::UpperLeft);
    // Smaller than the panel by 20 across and 16 down, which leaves a margin of 10 at the sides
    // and 8 above and below.
    text->rectTransform()->sizeDelta = {-20.f, -16.f};
    text->SetWrap(true);
    text->SetRaycastTarget(false);
    l.text = text;
    root->AddComponent<TooltipService>()->SetLayout(l);
}

/// The top bar's figures say what they count.
void DescribeFigures(Transform* bar) {
    auto* hud = bar->gameObject()->GetComponent<UITopHud>();
    if (!hud) return;
    const UITopHud::Layout& l = hud->GetLayout();
    // Climbs `up` parents from the label, so the tooltip belongs to the enclosing object and not
    // just to the figure's text. A missing label, or a climb past the root, adds no tooltip.
    auto describe = [](engine::Text* label, int up, std::function<std::string()> text) {
        Transform* t = label ? label->transform() : nullptr;
        for (int i = 0; i < up && t; ++i) t = t->parent();
        if (t) t->gameObject()->AddComponent<TooltipSource>()->SetText(std::move(text));
    };
    // The text is a function so that coins, heroes and the limit can be read when the tooltip
    // needs them, not when the screen is built.
    describe(l.textCoin.Get(), 2, [] {
        BattleManager* b = BattleManager::Instance();
        return "Coins: " + std::to_string(b->Coin()) + ". Heroes on the board: " + std::to_string(b->LengthHero()) + " of " +
               std::to_string(b->HeroInBoardMax()) + " your level allows.";
    });
    describe(l.textRound.Get(), 1, [] {
        return "Round " + std::to_string(BattleManager::Instance()->Round()) + ". Survive the last round to pass the level.";
    });
}

}  // namespace

namespace {
/// A label on the left and a button on the right whose caption tells the current choice.
void OptionRow(Transform* panel, float y, float margin, const char* label, const std::string& consoleName,
               std::function<std::string()> caption, std::function<void()> change) {
    UiKit::Label(std::string(label) + "Label", panel, Place::At({0.f, 0.5f}, {margin, y}, {220.f, 40.f}), label, 24, C::Text,
                 engine::TextAnchor::MiddleLeft);
    // Made without a handler, because the handler needs the button's own caption text, which
    // exists only after this call.
    engine::Button* button = UiKit::MakeButton(consoleName, panel, Place::At({1.f, 0.5f}, {-margin, y}, {110.f, 44.f}), caption(),
                                               C::PanelLight, nullptr, 20);
    engine::Ref<engine::Text> text = button->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>();
    // The change runs first, since caption() reads the new state. Both functions are captured by
    // value because the button outlives this call.
    button->onClick.AddListener([text, caption, change] {
        change();
        if (text) text->SetText(caption());
    });
}
}  // namespace

void ComfortHud::AddDisplayRows(Transform* panel, float paletteY, float scaleY, float margin) {
    OptionRow(panel, paletteY, margin, "Colour-blind", "settings.palette",
              [] { return std::string(SpeciesPalette::ColorBlind() ? "ON" : "OFF"); }, [] {
                  SpeciesPalette::SetColorBlind(!SpeciesPalette::ColorBlind());
                  // Repaint what shows species now: in a match the trait bar and panel follow a recount.
                  if (BattleManager::Active()) BattleManager::Instance()->OnCheckClassAndSpeciess();
              });
    OptionRow(panel, scaleY, margin, "Interface size", "settings.scale", [] { return InterfaceScale::Text(InterfaceScale::Current()); },
              [] { InterfaceScale::Cycle(); });
}

void ComfortHud::Build(Transform* bar, Transform* popups) {
    SpeciesPalette::Load();
    // The tooltip canvas becomes a sibling of the popups canvas, so `popups` must already have a
    // parent.
    BuildTooltips(popups->parent());
    DescribeFigures(bar);
    BuildMetersPanel(popups);
    // The hotkeys and the undo stack share this one object under the popups.
    GameObject* keys = UiKit::Node("Hotkeys", popups, Place::Fill());
    keys->AddComponent<HotkeyMap>();
    UndoStack* undo = keys->AddComponent<UndoStack>();
    // Under the top bar's buttons, beside the level box: clear of the shop and of the board.
    UiKit::MakeButton("hud.meters", bar, {kTopRight, kTopRight, {-200.f, -78.f}, {120.f, 48.f}}, "METERS", C::Button, [] {
        if (auto* meters = UIInterface::Get<BattleMetersPanel>()) meters->Toggle();
    }, 18);
    // The stack is given its button here, while the press goes through Live() and does nothing
    // when there is no live stack. At 120 wide and 130 apart, the two buttons leave a gap of 10.
    undo->SetButton(UiKit::MakeButton("hud.undo", bar, {kTopRight, kTopRight, {-330.f, -78.f}, {120.f, 48.f}}, "UNDO", C::PanelLight, [] {
        if (auto* live = UndoStack::Live()) live->Undo();
    }, 18));
}
