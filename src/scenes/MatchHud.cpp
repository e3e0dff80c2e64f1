/*
 * Builds the interface of a match in code: it registers the templates that are spawned during
 * play, then assembles the screen on two canvases, one for the fixed pieces and one for the
 * popups. Each builder makes a node tree, collects pointers to the parts in a Layout struct and
 * hands that to the component that runs them. Button callbacks mostly hold an engine::Ref to their
 * component and test it before the call. Build fixes the order: siblings draw in creation order,
 * the top row is gathered once the bar is complete, and the popup sizes are set after the popups
 * exist. A prefab here is a name plus a function that creates a new object.
 */
#include "scenes/MatchHud.h"

#include "debug/DebugLayer.h"
#include "debug/FPSDisplay.h"
#include "economy/ExpConfig.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/UIAllHeroInfoPopup.h"
#include "match/BattleManager.h"
#include "match/BattleSpeed.h"
#include "match/EventHandler.h"
#include "match/ReplayPlayer.h"
#include "presentation/PressFeedback.h"
#include "scenes/ComfortHud.h"
#include "scenes/HeroInfomationScene.h"
#include "scenes/MainGameScene.h"
#include "scenes/SettingPopupTemplate.h"
#include "scenes/TutorialPages.h"
#include "scenes/UiKit.h"
#include "ui/ClassHeroUI.h"
#include "ui/EntityInfoManager.h"
#include "ui/FloatTextEffect.h"
#include "ui/InfoHeroBattleUI.h"
#include "ui/SpeciesHeroUI.h"
#include "ui/TooltipPopupUI.h"
#include "ui/TraitIconGroup.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIExitPopup.h"
#include "ui/UIExpProgressBar.h"
#include "ui/UIInterface.h"
#include "ui/UILevelCompletedPopup.h"
#include "presentation/UIFade.h"
#include "presentation/UIAnchorMoveY.h"
#include "presentation/UIAnchorMoveX.h"
#include "ui/UIMainInfo.h"
#include "ui/UIRankPLayerInfo.h"
#include "ui/UIReplayControls.h"
#include "ui/UISpeedButton.h"
#include "ui/UIResultPopup.h"
#include "ui/UITextNotification.h"
#include "ui/UITopHud.h"
#include "ui/UITopHudAnimation.h"
#include "ui/UITutorialPopup.h"

using namespace UiKit::Builder;

namespace {

template <class T> engine::Ref<T> R(T* p) { return engine::Ref<T>(p); }

/// A sprite with its pivot on the left edge, so a fill scales from the left and the bar's right
/// extent is its width (hit point and mana bars of units).
engine::SpritePtr LeftBar(const std::string& name, int w, int h, Color c) {
    // The name alone is the cache key: a second call with the same name returns the first sprite
    // and ignores the size and colour. A bar of another size therefore needs a name of its own.
    if (engine::SpriteAtlas::Has(name)) return engine::SpriteAtlas::Get(name);
    engine::ImageBuffer img(w, h);
    // The corner radius is 30% of the height, so a 16 pixel bar gets 4.8 and an 8 pixel one 2.4.
    img.FillRoundedRect(0.f, 0.f, static_cast<float>(w), static_cast<float>(h), static_cast<float>(h) * 0.3f, c);
    // At 100 pixels a unit a 78 pixel sprite is 0.78 units wide. The pivot {0, 0.5} puts its
    // origin at the middle of the left edge.
    auto s = engine::MakeSprite(name, std::move(img), engine::Vector4(0.f), 100.f, {0.f, 0.5f});
    engine::SpriteAtlas::Add(s);
    return s;
}

// Makes a child object with a coloured sprite in world space. A higher order draws on top; the
// unit bars use 50 for frames, 51 for fills, 52 for divider lines and 53 for trait icons.
engine::SpriteRenderer* WorldSprite(const char* name, Transform* parent, engine::SpritePtr sprite, Color c, int order,
                                    engine::Vector3 local = engine::Vector3(0.f)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(c);
    r->SetSortingOrder(order);
    return r;
}

// ---- run-time templates -------------------------------------------------------------------

engine::Prefab UnitBars() {
    // Builds the bars over a unit, with the root at the middle of the hit point bar. The three
    // view components are made bottom up and given to EntityInfoManager once they exist.
    return engine::Prefab{"EntityInfo", [] {
                              // Narrower than a cell, so neighbours' bars stay apart.
                              constexpr float kWidth = 0.78f;
                              // 0.78 units times 100 pixels a unit gives 78 pixels, so the sprites
                              // match the offsets below, which are worked out from kWidth.
                              constexpr int kPixels = static_cast<int>(kWidth * 100.f);
                              GameObject* root = GameObject::Create("EntityInfo");
                              auto* info = root->AddComponent<EntityInfoManager>();
                              // Hit point bar: frame, fill (first child), divider lines.
                              auto fillSprite = LeftBar("hud.hpFill", kPixels, 16, Color::White());
                              GameObject* hpGo = GameObject::Create("HpBar", root->transform());
                              // The sprites grow to the right of their origin, so the bar starts
                              // half its width to the left and spans -0.39 to 0.39 around the
                              // unit's centre.
                              hpGo->transform()->SetLocalPosition({-kWidth * 0.5f, 0.f, 0.f});
                              auto* frame = hpGo->AddComponent<engine::SpriteRenderer>();
                              frame->SetColor(Color::FromBytes(20, 20, 24, 230));
                              frame->SetSortingOrder(50);
                              // Created before Lines so that it is the first child of the bar.
                              // Adding another child ahead of it would change that position.
                              WorldSprite("Fill", hpGo->transform(), fillSprite, Color::White(), 51);
                              GameObject* lines = GameObject::Create("Lines", hpGo->transform());
                              GameObject::Create("LineAnchor", lines->transform());
                              auto* hp = hpGo->AddComponent<HpViewComponent>();
                              HpViewComponent::Layout hl;
                              hl.spriteRender = frame;
                              hl.parentLine = lines->transform();
                              hl.playerSprite = LeftBar("hud.hpPlayer", kPixels, 16, Color::White());
                              hl.enemySprite = LeftBar("hud.hpEnemy", kPixels, 16, Color::White());
                              // One divider is 2 by 16 pixels, so 0.02 units wide and as high as
                              // the bar. The function captures nothing, so it can run long after
                              // this builder has returned.
                              hl.hpLine = engine::Prefab{"HpLine", [] {
                                                             GameObject* line = GameObject::Create("HpLine");
                                                             auto* r = line->AddComponent<engine::SpriteRenderer>();
                                                             r->SetSprite(LeftBar("hud.hpLine", 2, 16, Color::White()));
                                                             r->SetColor(Color::FromBytes(10, 10, 14, 220));
                                                             r->SetSortingOrder(52);
                                                             return line;
                                                         }};
                              hp->SetLayout(hl);
                              // Mana bar under it.
                              GameObject* manaGo = GameObject::Create("ManaBar", root->transform());
                              // The hit point bar reaches 0.08 below its centre and this bar, 8
                              // pixels high, reaches 0.04 above its own. At -0.13 its top is at
                              // -0.09, which leaves a gap of 0.01 between them.
                              manaGo->transform()->SetLocalPosition({-kWidth * 0.5f, -0.13f, 0.f});
                              auto* manaFrame = manaGo->AddComponent<engine::SpriteRenderer>();
                              manaFrame->SetSprite(LeftBar("hud.manaFrame", kPixels, 8, Color::White()));
                              manaFrame->SetColor(Color::FromBytes(20, 20, 24, 230));
                              manaFrame->SetSortingOrder(50);
                              WorldSprite("Fill", manaGo->transform(), LeftBar("hud.manaFill", kPixels, 8, Color::White()),
                                          Color::FromBytes(70, 140, 255), 51);
                              auto* mana = manaGo->AddComponent<ManaViewComponent>();
                              // Mini trait icons above the bar.
                              GameObject* icons = GameObject::Create("Icons", root->transform());
                              // Icon centres a bar's height above it, so the icons sit on the bar.
                              icons->transform()->SetLocalPosition({-kWidth * 0.5f + 0.15f, 0.25f, 0.f});
                              GameObject::Create("IconAnchor", icons->transform());
                              auto* row = icons->AddComponent<ClassSpeciesViewComponent>();
                              // Slightly more than the 0.30 units an icon measures after scaling
                              // (64 pixels / 100 x 0.47). The row's start is 0.15 in from the
                              // bar's left end, half an icon, so the first icon lines up with that
                              // end.
                              row->_width = 0.32f;
                              row->SetMiniIcon(engine::Prefab{"MiniIcon", [] {
                                                                  GameObject* icon = GameObject::Create("MiniIcon");
                                                                  // 0.3 of a cell (the trait badges are 64 pixels at 100 a
                                                                  // unit): the shape still reads and the unit shows under it.
                                                                  icon->transform()->SetLocalScale(engine::Vector3(0.47f));
                                                                  auto* r = icon->AddComponent<engine::SpriteRenderer>();
                                                                  r->SetSortingOrder(53);
                                                                  return icon;
                                                              }});
                              info->SetViews(hp, mana, row);
                              // The object comes out inactive, so whoever spawns one has to switch
                              // it on after filling it.
                              root->SetActive(false);
                              return root;
                          }};
}

engine::Prefab FloatNumber() {
    // A world space text with no content of its own; the text comes from FloatTextEffect's user.
    // The effect is told to remove the object when it is done, so spawned numbers do not pile up.
    return engine::Prefab{"FxDamageText", [] {
                              GameObject* go = GameObject::Create("FxDamageText");
                              auto* mesh = go->AddComponent<engine::TextMesh>();
                              mesh->SetFontSize(60);
                              mesh->SetBold(true);
                              auto* fx = go->AddComponent<FloatTextEffect>();
                              fx->SetRemoveWhenDone(true);
                              return go;
                          }};
}

engine::Prefab TextNotification() {
    return engine::Prefab{"TextNotification", [] {
                              // The node has no parent and sits at the centre by its anchors, so
                              // the spawner has to put it under a canvas. The back panel is made
                              // before the label and therefore lies behind it.
                              GameObject* go = UiKit::Node("TextNotification", nullptr, Place::Center({0.f, 0.f}, {640.f, 56.f}));
                              UiKit::Panel("Back", go->transform(), Place::Fill(), Color::FromBytes(12, 14, 20, 200));
                              UiKit::Label("Text", go->transform(), Place::Fill(), "", 26, C::Gold, engine::TextAnchor::MiddleCenter, true);
                              go->AddComponent<UITextNotification>();
                              return go;
                          }};
}

/// A trait bar icon: badge, glyph, count and two border runners that circle it while active.
template <class Icon> engine::Prefab TraitIcon(const char* name) {
    // The function captures the pointer and not the characters, so the name must outlive the
    // prefab. Both callers pass string literals.
    return engine::Prefab{name, [name] {
                              GameObject* go = UiKit::Node(name, nullptr, Place::At(kTopLeft, {0.f, 0.f}, {48.f, 48.f}));
                              engine::RectTransform* rect = go->rectTransform();
                              // The pivot goes to the top left corner, so the position given to
                              // the icon is that of its corner and not of its centre.
                              rect->pivot = {0.f, 1.f};
                              auto* avatar = go->AddComponent<engine::Image>();
                              avatar->SetSprite(engine::SpriteAtlas::Get("circle"));
                              auto* button = go->AddComponent<engine::Button>();
                              PressFeedback::Attach(button);
                              auto* glyph = UiKit::Label("Glyph", go->transform(), Place::Fill(), "", 22, C::Text, engine::TextAnchor::MiddleCenter, true);
                              engine::Image* countBack = UiKit::Panel("CountBack", go->transform(), Place::At({1.f, 0.f}, {6.f, -2.f}, {28.f, 24.f}), C::Panel);
                              auto* count = UiKit::Label("Count", countBack->transform(), Place::Fill(), "", 18, C::Text, engine::TextAnchor::MiddleCenter, true);
                              TraitHeroUI::Layout l;
                              l.avatar = avatar;
                              l.count = count;
                              l.glyph = glyph;
                              // Kept as objects because the layout takes them that way. Both start
                              // inactive, since a trait begins without its active look.
                              engine::GameObject* borders[2];
                              for (int i = 0; i < 2; ++i) {
                                  engine::Image* dot = UiKit::Panel(i == 0 ? "MoveAround1" : "MoveAround2", go->transform(),
                                                                    Place::At({0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f}), C::Gold, "circle");
                                  dot->SetRaycastTarget(false);
                                  engine::Transform* t = dot->transform();
                                  // Opposite corners, running round the badge's edge.
                                  std::vector<engine::Vector3> path = {{48.f, 0.f, 0.f}, {48.f, 48.f, 0.f}, {0.f, 48.f, 0.f}, {0.f, 0.f, 0.f}};
                                  // The second runner takes the same loop half a turn ahead: its
                                  // path becomes (0,48), (0,0), (48,0), (48,48). With equal speed
                                  // the two stay on opposite corners.
                                  if (i == 1) std::rotate(path.begin(), path.begin() + 2, path.end());
                                  // Each runner starts on the last point of its path, (0,0) for
                                  // the first and (48,48) for the second. A round thus ends where
                                  // it began, and the endless loop shows no jump.
                                  dot->rectTransform()->anchoredPosition = {path.back().x, path.back().y};
                                  // Linear easing keeps the speed even from one round to the next;
                                  // an easing that slows at the ends would make the runner
                                  // hesitate at the same corner every time. Four sides of 48 in 2
                                  // seconds is 96 units a second.
                                  engine::Tween::DOPath(t, path, 2.f, true).SetEase(engine::Ease::Linear).SetLoops(-1).SetUpdate(true);
                                  borders[i] = dot->gameObject();
                                  borders[i]->SetActive(false);
                              }
                              l.effectMoveAround1 = borders[0];
                              l.effectMoveAround2 = borders[1];
                              auto* icon = go->AddComponent<Icon>();
                              icon->SetLayout(l);
                              // The button is made before the component it calls, so its listener
                              // can only be added here. It keeps a Ref and tests it instead of
                              // holding the raw pointer.
                              engine::Ref<Icon> ref = icon;
                              button->onClick.AddListener([ref] {
                                  if (ref) ref->OnShowInfo();
                              });
                              return go;
                          }};
}

engine::Prefab LevelCompletedTemplate() {
    // Builds the victory popup. The pieces are placed at their final positions first, then each
    // gets a slide component that remembers this position and a hidden one off to the side or
    // below.
    return engine::Prefab{"PassedMissionPopup", [] {
                              GameObject* go = UiKit::Node("UILevelCompletedPopup", nullptr, Place::Fill());
                              // This popup is spawned after FitPopups has run over the popup
                              // canvas, so it has to state the room it needs itself.
                              go->rectTransform()->minimumSize = UiKit::kReference;
                              auto* popup = go->AddComponent<UILevelCompletedPopup>();
                              engine::Ref<UILevelCompletedPopup> p = popup;
                              UILevelCompletedPopup::Layout l;
                              // The backdrop's dim level is its group's; the fade takes the image itself from 0 to 1.
                              GameObject* dim = UiKit::Node("Dim", go->transform(), Place::Fill());
                              // The two alphas multiply: with the fade at its end the screen is
                              // covered by 0.75 x 1 = 0.75 black. Lowering the image's own alpha
                              // instead would be undone by the fade.
                              dim->AddComponent<engine::CanvasGroup>()->SetAlpha(0.75f);
                              engine::Image* background = UiKit::Panel("Background", dim->transform(), Place::Fill(), Color::Black(), "pixel");
                              l.m_background = background->gameObject()->AddComponent<UIFade>();
                              l.m_background->m_duration = UILevelCompletedPopup::kSlideTime;
                              // Adds a horizontal slide. The resting x is read from where the
                              // image stands now, so the image must already be placed; hidden is
                              // an absolute x and not an offset. Returning the component lets the
                              // caller store it in the layout.
                              auto slideX = [](engine::Image* image, float hidden, float delay) {
                                  auto* s = image->gameObject()->AddComponent<UIAnchorMoveX>();
                                  s->m_anchorPosX = image->rectTransform()->anchoredPosition.x;
                                  s->m_anchorPosHideX = hidden;
                                  s->m_duration = UILevelCompletedPopup::kSlideTime;
                                  s->m_delay = delay;
                                  return s;
                              };
                              // The vertical counterpart of slideX, with the resting y read from
                              // the image. The hidden values passed below are far under the
                              // centre, so these pieces come up from the bottom.
                              auto slideY = [](engine::Image* image, float hidden, float delay) {
                                  auto* s = image->gameObject()->AddComponent<UIAnchorMoveY>();
                                  s->m_anchorPosY = image->rectTransform()->anchoredPosition.y;
                                  s->m_anchorPosHideY = hidden;
                                  s->m_duration = UILevelCompletedPopup::kSlideTime;
                                  s->m_delay = delay;
                                  return s;
                              };
                              engine::Image* title = UiKit::Panel("Title", go->transform(), Place::Center({0.f, 230.f}, {560.f, 80.f}), C::Gold);
                              UiKit::Label("Text", title->transform(), Place::Fill(), "LEVEL COMPLETE", 40, Color::FromBytes(40, 30, 10), engine::TextAnchor::MiddleCenter, true);
                              // The delays set the order of arrival: title 0, level 0.1, reward
                              // 0.2, amounts 0.3, OK 0.4 and replay 0.45 seconds. The whole
                              // entrance therefore takes kSlideTime plus 0.45. The first three
                              // come from alternating sides.
                              l.m_titleImage = slideX(title, -1400.f, 0.f);
                              engine::Image* level = UiKit::Panel("Level", go->transform(), Place::Center({0.f, 80.f}, {220.f, 160.f}), C::PanelLight);
                              engine::Image* icon = UiKit::Panel("LevelIcon", level->transform(), Place::Center({0.f, 0.f}, {200.f, 140.f}), Color::White());
                              icon->SetSprite(engine::SpriteAtlas::Get("star"));
                              // The star is fitted into a 200 by 140 box, which is not square;
                              // without this it would be stretched sideways.
                              icon->SetPreserveAspect(true);
                              icon->SetColor(C::Gold);
                              l.m_iconLevel = icon;
                              l.m_levelImage = slideX(level, 1400.f, 0.1f);
                              engine::Image* reward = UiKit::Panel("Reward", go->transform(), Place::Center({0.f, -40.f}, {420.f, 44.f}), C::Panel);
                              UiKit::Label("Text", reward->transform(), Place::Fill(), "REWARDS", 26, C::Text, engine::TextAnchor::MiddleCenter, true);
                              l.m_rewardImage = slideX(reward, -1400.f, 0.2f);
                              // One call fills two layout fields: the number's text is the return
                              // value and the slide is written through the last parameter. The
                              // lambda captures by reference, which holds because it is called
                              // only inside this builder.
                              auto amount = [&](const char* name, float x, const char* caption, Color dot, engine::Ref<UIAnchorMoveY>& slide) {
                                  engine::Image* box = UiKit::Panel(name, go->transform(), Place::Center({x, -120.f}, {200.f, 80.f}), C::Panel);
                                  UiKit::Panel("Icon", box->transform(), Place::At(kLeft, {36.f, 0.f}, {40.f, 40.f}), dot, "circle");
                                  UiKit::Label("Caption", box->transform(), Place::At(kTop, {20.f, -8.f}, {120.f, 24.f}), caption, 16, C::Dim);
                                  engine::Text* text = UiKit::Label("Amount", box->transform(), Place::Center({20.f, -18.f}, {120.f, 40.f}), "0", 32, C::Text, engine::TextAnchor::MiddleCenter, true);
                                  slide = slideY(box, -700.f, 0.3f);
                                  return text;
                              };
                              l.m_textCoin = amount("Coin", -110.f, "COINS", C::Gold, l.m_coinGo);
                              l.m_textCash = amount("Cash", 110.f, "CASH", Color::FromBytes(110, 210, 120), l.m_cashGo);
                              engine::Button* ok = UiKit::MakeButton("completed.ok", go->transform(), Place::Center({0.f, -240.f}, {220.f, 64.f}), "OK", C::Go, [p] {
                                  if (p) p->Hide();
                              }, 28);
                              // The slide sits on the button's target graphic, which is cast
                              // without a check. This relies on UiKit::MakeButton using an Image
                              // there.
                              l.m_okGo = slideY(static_cast<engine::Image*>(ok->targetGraphic()), -800.f, 0.4f);
                              // Needs no Ref to the popup, since the callback is a static call on
                              // ReplayPlayer and touches nothing that could be gone.
                              engine::Button* replay = UiKit::MakeButton("result.replay", go->transform(), Place::Center({0.f, -314.f}, {260.f, 52.f}), "WATCH REPLAY", C::Button,
                                                                         [] { ReplayPlayer::WatchLastRecorded(); }, 22);
                              l.m_replayGo = slideY(static_cast<engine::Image*>(replay->targetGraphic()), -880.f, 0.45f);
                              popup->SetLayout(l);
                              return go;
                          }};
}

// Hands every spawned template to the class that uses it. Most prefabs are replaced on each call,
// so calling this again is harmless to the order of set-up; only the message template keeps an
// earlier setting.
void RegisterRuntimeTemplates() {
    // The templates look up "circle", "star" and "rounded" by name when they are built, so the
    // built-in sprites must be in the atlas before the first spawn.
    engine::SpriteAtlas::AddBuiltins();
    EntityInfoManager::SetPrefab(UnitBars());
    FloatTextEffect::SetPrefab(FloatNumber());
    // The shop may have set the factory's message template already; that one wins.
    if (!UITextNotification::GetPrefab()) UITextNotification::SetPrefab(TextNotification());
    SpeciesHeroUI::SetPrefab(TraitIcon<SpeciesHeroUI>("SpeciesHeroUI"));
    ClassHeroUI::SetPrefab(TraitIcon<ClassHeroUI>("ClassHeroUI"));
    UITopHud::SetSettingPopupPrefab(SettingPopupTemplate::Build());
    UITopHud::SetPassedMissionPopupPrefab(LevelCompletedTemplate());
}

}  // namespace

// Gives other code the templates without a match screen. Build runs the same registration itself,
// so a caller of Build need not call this first.
void MatchHud::RegisterTemplates() { RegisterRuntimeTemplates(); }

namespace {

// A node stretched over its parent. The popups put their visible content under one, so that the
// content can be switched as a whole while the component on the outer object stays.
engine::GameObject* Root(const char* name, Transform* parent) { return UiKit::Node(name, parent, Place::Fill()); }

// Fills an existing UITopHud with its widgets. The second parameter is not the bar's own canvas
// but the one for popups: it is used only as the parent for popups the bar opens.
void BuildTopBar(UITopHud* hud, Transform* canvas) {
    UITopHud::Layout l;
    // The button callbacks below capture this Ref by value, as they outlive the function.
    // Capturing the raw pointer would leave them with nothing to test.
    engine::Ref<UITopHud> h = hud;
    Transform* bar = hud->transform();
    // The bar's own object spans the screen; its panels sit at the top.
    hud->gameObject()->rectTransform()->StretchFull();

    // Left: coins and heroes on the board, narrow enough to leave the screen whole when the
    // battle slides the panel 200 to the left.
    GameObject* left = UiKit::Node("LeftPanel", bar, {kTopLeft, kTopLeft, {0.f, 0.f}, {200.f, 100.f}});
    engine::Image* leftBox = UiKit::Panel("Box", left->transform(), {kTopLeft, kTopLeft, {8.f, -8.f}, {186.f, 84.f}}, C::Panel);
    Transform* lb = leftBox->transform();
    // Two rows of 40 stacked from 2 below the top: they cover 2 to 42 and 42 to 82 of the box's
    // 84.
    auto row = [&](const char* name, float y) { return UiKit::Node(name, lb, {kTopLeft, kTopLeft, {0.f, y}, {186.f, 40.f}})->transform(); };
    Transform* coinRow = row("CoinRow", -2.f);
    // Moving the pivot to the left edge makes x the piece's left side. The icon then covers 12 to
    // 40 and the number starts at 50. The same is done for the other left-aligned pieces of the
    // bar.
    UiKit::Panel("CoinIcon", coinRow, Place::At(kLeft, {12.f, 0.f}, {28.f, 28.f}), C::Gold, "circle")->rectTransform()->pivot = {0.f, 0.5f};
    l.textCoin = UiKit::Label("Coin", coinRow, Place::At(kLeft, {50.f, 0.f}, {90.f, 38.f}), "1", 30, C::Gold, engine::TextAnchor::MiddleLeft, true);
    l.textCoin->rectTransform()->pivot = {0.f, 0.5f};
    Transform* heroRow = row("HeroRow", -42.f);
    UiKit::Panel("HeroIcon", heroRow, Place::At(kLeft, {12.f, 0.f}, {28.f, 28.f}), Color::FromBytes(110, 170, 240), "rounded")->rectTransform()->pivot = {0.f, 0.5f};
    // The current count is right aligned and ends at 94, just before the slash at 96, so a second
    // digit grows to the left and the slash stays put.
    l.textSlotHero = UiKit::Label("SlotHero", heroRow, Place::At(kLeft, {50.f, 0.f}, {44.f, 38.f}), "0", 30, C::Text, engine::TextAnchor::MiddleRight, true);
    l.textSlotHero->rectTransform()->pivot = {0.f, 0.5f};
    UiKit::Label("Slash", heroRow, Place::At(kLeft, {96.f, 0.f}, {20.f, 38.f}), "/", 24, C::Dim)->rectTransform()->pivot = {0.f, 0.5f};
    l.textMaxSlotHero = UiKit::Label("MaxSlotHero", heroRow, Place::At(kLeft, {118.f, 0.f}, {50.f, 38.f}), "0", 24, C::Dim, engine::TextAnchor::MiddleLeft, true);
    l.textMaxSlotHero->rectTransform()->pivot = {0.f, 0.5f};
    // The coin change indicator rises from below into the coin row: made after the hero row and
    // on a plate of its own, so its sign reads over the texts it passes.
    GameObject* addCoin = UiKit::Node("AddCoinAnchor", lb, Place::At(kTopLeft, {50.f, -22.f}, {90.f, 38.f}));
    // With the pivot at mid height, y = -22 is the middle of the coin row (2 + 40 / 2), so the
    // anchor is level with the coin number.
    addCoin->rectTransform()->pivot = {0.f, 0.5f};
    // The offset counts from the centre of the 90 wide anchor: 50 + 45 + 50 = 145 in the box, so
    // the 72 wide plate covers 109 to 181 and stays inside the box's 186.
    GameObject* indicator = UiKit::Node("AddCoin", addCoin->transform(), Place::Center({50.f, 0.f}, {72.f, 34.f}));
    auto* plate = indicator->AddComponent<engine::Image>();
    plate->SetSprite(engine::SpriteAtlas::Get("rounded"));
    plate->SetType(engine::Image::Type::Sliced);
    plate->SetColor(Color::FromBytes(12, 14, 20, 230));
    plate->SetRaycastTarget(false);
    // The text is on the same object as the plate, so whatever moves or hides the object takes
    // both.
    l.textAddCoin = indicator->AddComponent<engine::Text>();
    l.textAddCoin->SetFontSize(24);
    l.textAddCoin->SetBold(true);
    l.textAddCoin->SetAlignment(engine::TextAnchor::MiddleCenter);

    // Centre: round, phase and time.
    engine::Image* center = UiKit::Panel("CenterBackground", bar, {kTop, kTop, {0.f, 0.f}, {300.f, 84.f}}, C::Panel);
    UiKit::Label("RoundCaption", center->transform(), Place::At(kTopLeft, {20.f, -24.f}, {90.f, 28.f}), "ROUND", 18, C::Dim, engine::TextAnchor::MiddleLeft)->rectTransform()->pivot = {0.f, 0.5f};
    l.textRound = UiKit::Label("Round", center->transform(), Place::At(kTopLeft, {20.f, -56.f}, {50.f, 36.f}), "00", 30, C::Text, engine::TextAnchor::MiddleLeft, true);
    l.textRound->rectTransform()->pivot = {0.f, 0.5f};
    UiKit::Label("RoundSlash", center->transform(), Place::At(kTopLeft, {70.f, -58.f}, {16.f, 30.f}), "/", 20, C::Dim)->rectTransform()->pivot = {0.f, 0.5f};
    l.textMaxRound = UiKit::Label("MaxRound", center->transform(), Place::At(kTopLeft, {88.f, -58.f}, {50.f, 30.f}), "00", 20, C::Dim, engine::TextAnchor::MiddleLeft);
    l.textMaxRound->rectTransform()->pivot = {0.f, 0.5f};
    l.textTime = UiKit::Label("Time", center->transform(), Place::At(kTopRight, {-20.f, -42.f}, {80.f, 56.f}), "", 40, C::Gold, engine::TextAnchor::MiddleRight, true);
    // Pinned by its right edge and right aligned, so the last digit keeps its place while the
    // number of digits changes.
    l.textTime->rectTransform()->pivot = {1.f, 0.5f};
    l.textStausBattle = UiKit::Label("Status", bar, {kTop, kTop, {0.f, -96.f}, {320.f, 44.f}}, "", 32, C::Text, engine::TextAnchor::MiddleCenter, true);

    // Top right: help, settings, exit and the debug switch stay put; the sliding right panel
    // under them holds the player's level and experience and leaves the screen whole in battle.
    Transform* buttons = UiKit::Node("Buttons", bar, {kTopRight, kTopRight, {0.f, 0.f}, {420.f, 80.f}})->transform();
    // The buttons are pinned by their right edges, so x is the distance of that edge from the
    // screen's. From the right: debug 12 to 72, exit 80 to 180, options 188 to 288, help 296 to
    // 392, speed 404 to 476. A wider button needs every one to its left moved. The speed button
    // gets an empty callback because its component does not exist yet.
    engine::Button* speed = UiKit::MakeButton("hud.speed", buttons, {kTopRight, kTopRight, {-404.f, -12.f}, {72.f, 56.f}}, BattleSpeed::Text(BattleSpeed::Current()), C::Button, {}, 22);
    auto* speedButton = speed->gameObject()->AddComponent<UISpeedButton>();
    speedButton->SetCaption(speed->gameObject()->GetComponentInChildren<engine::Text>());
    engine::Ref<UISpeedButton> sb = speedButton;
    // Attached after the component was added to the button's own object. The caption has to be set
    // before the first press, which the order here ensures.
    speed->onClick.AddListener([sb] { if (sb) sb->OnClicked(); });
    UiKit::MakeButton("hud.help", buttons, {kTopRight, kTopRight, {-296.f, -12.f}, {96.f, 56.f}}, "HELP", C::Button, [h] { if (h) h->HelpClicked(); });
    UiKit::MakeButton("hud.settings", buttons, {kTopRight, kTopRight, {-188.f, -12.f}, {100.f, 56.f}}, "OPTIONS", C::Button, [h] { if (h) h->OnSettingPopup(); }, 17);
    UiKit::MakeButton("hud.back", buttons, {kTopRight, kTopRight, {-80.f, -12.f}, {100.f, 56.f}}, "EXIT", C::Danger, [h] { if (h) h->BackClicked(); });
    UiKit::MakeButton("hud.debug", buttons, {kTopRight, kTopRight, {-12.f, -12.f}, {60.f, 56.f}}, "DBG", Color::FromBytes(60, 64, 76, 200), [h] { if (h) h->DebugTest(); }, 16);
    GameObject* debugGroup = UiKit::Node("DebugButtons", buttons, {kTopRight, kTopRight, {-300.f, -70.f}, {120.f, 24.f}});
    // The group belongs to the label's node and not to the row of buttons, so changing its alpha
    // leaves the debug button itself visible.
    l.groupCanvasButtonDebug = debugGroup->AddComponent<engine::CanvasGroup>();
    UiKit::Label("DebugOn", debugGroup->transform(), Place::Fill(), "DEBUG ON", 14, C::Gold, engine::TextAnchor::MiddleRight, true);
    GameObject* right = UiKit::Node("RightPanel", bar, {kTopRight, kTopRight, {0.f, -72.f}, {200.f, 60.f}});
    engine::Image* levelBox = UiKit::Panel("LevelBox", right->transform(), {kTopRight, kTopRight, {-12.f, -6.f}, {176.f, 48.f}}, C::Panel);
    UiKit::Label("LevelCaption", levelBox->transform(), Place::At(kLeft, {12.f, 8.f}, {60.f, 22.f}), "LEVEL", 13, C::Dim, engine::TextAnchor::MiddleLeft)->rectTransform()->pivot = {0.f, 0.5f};
    engine::Text* levelText = UiKit::Label("Level", levelBox->transform(), Place::At(kLeft, {64.f, 8.f}, {40.f, 24.f}), "1", 20, C::Gold, engine::TextAnchor::MiddleLeft, true);
    levelText->rectTransform()->pivot = {0.f, 0.5f};
    engine::Image* expTrack = UiKit::Panel("ExpTrack", levelBox->transform(), Place::At(kLeft, {12.f, -12.f}, {152.f, 10.f}), Color::FromBytes(10, 12, 18), "bar");
    expTrack->rectTransform()->pivot = {0.f, 0.5f};
    engine::Image* expFill = UiKit::Panel("ExpFill", expTrack->transform(), Place::Fill(), Color::FromBytes(80, 150, 255), "pixel");
    // A filled image shows a part of itself by its fill amount, so the bar advances without
    // changing the rectangle.
    expFill->SetType(engine::Image::Type::Filled);
    auto* expBar = expTrack->gameObject()->AddComponent<UIExpProgressBar>();
    expBar->SetFill(expFill);
    expBar->SetLevelText(levelText);
    // The level box opens the level popup, where experience is bought, as the crystal does.
    auto* levelButton = levelBox->gameObject()->AddComponent<engine::Button>();
    // The level box is a plain panel turned into a button by hand, so its name, target graphic and
    // press feedback are each set here instead of by UiKit::MakeButton.
    levelButton->SetConsoleName("hud.level");
    levelButton->SetTargetGraphic(levelBox);
    levelButton->onClick.AddListener([] {
        // The level popup is asked to open and the sell popup to close in the same press, so the
        // two do not stand on the screen together.
        EventHandler::OnShowPopupMainInfo(true);
        EventHandler::ShowSellPopup(false, nullptr);
    });
    PressFeedback::Attach(levelButton);
    l.buttonLevel = levelButton;

    // Right column: the match buttons.
    auto side = [&](const char* name, float y, const char* caption, Color c, std::function<void()> fn) {
        return UiKit::MakeButton(name, bar, {kRight, kRight, {-16.f, y}, {150.f, 60.f}}, caption, c, std::move(fn), 24);
    };
    // Clear of the level box above and of the open shop below on a phone's short canvas.
    engine::Button* fight = side("hud.forcestart", 144.f, "FIGHT!", C::Go, [h] { if (h) h->ForceStartButtonClicked(); });
    // The button's own scale pulses; the press zoom goes to its caption.
    PressFeedback::Attach(fight, fight->transform()->Find("Caption"));
    l.buttonForceStart = fight->gameObject();
    l.buttonShop = side("hud.shop", 70.f, "SHOP", C::Button, [h] { if (h) h->HeroRandomClicked(); });
    l.buttonShowInfoActiveSpecsClass = side("hud.traits", -4.f, "TRAITS", C::Button, [h] { if (h) h->OnShowAllInfoHeroClicked(); })->gameObject();
    side("hud.heroes", -78.f, "HEROES", C::Button, [] {
        // Closes the level popup first, so it is not left open along with the hero list.
        EventHandler::OnShowPopupMainInfo(false);
        // The popup is looked up at the press and not here, since it is built after the top bar
        // and the registry is added last of all. A missing one makes the press do nothing.
        if (auto* heroes = UIInterface::Get<UIAllHeroInfoPopup>()) heroes->Show();
    });

    // Ready countdown in the middle of the screen.
    auto* anim = hud->gameObject()->AddComponent<UITopHudAnimation>();
    UITopHudAnimation::Layout a;
    a.rectLeftPanel = left->rectTransform();
    a.rectRightPanel = right->rectTransform();
    a.rectBackgroundCenter = center->rectTransform();
    a.rectTextMatchStatus = l.textStausBattle->rectTransform();
    engine::Image* ready = UiKit::Panel("PanelReady", bar, Place::Center({0.f, 120.f}, {140.f, 140.f}), C::Panel, "circle");
    // The disc is in the middle of the screen and would otherwise catch presses meant for what is
    // under it.
    ready->SetRaycastTarget(false);
    a.panelReady = ready->gameObject();
    a.textCount = UiKit::Label("Count", ready->transform(), Place::Fill(), "", 72, C::Gold, engine::TextAnchor::MiddleCenter, true);
    anim->SetLayout(a);
    l.topHudAnimation = anim;
    l.popupParent = canvas;
    // Everything arrives in one call, after the last widget exists. Build later takes this layout
    // back, adds the debug panel and sets it again, so SetLayout has to stand a second call.
    hud->SetLayout(l);
}

// Builds the two columns of trait icons and the tooltip. Species cover x 16 to 68 and classes 72
// to 124, left of the hero panel at 140. At a spacing of 50, a column of 460 holds nine icons of
// 48.
void BuildTraitBar(Transform* canvas) {
    GameObject* species = UiKit::Node("SpeciesGroupUI", canvas, {kTopLeft, kTopLeft, {16.f, -168.f}, {52.f, 460.f}});
    species->AddComponent<SpeciesGroupUI>()->spacing = 50.f;
    GameObject* classes = UiKit::Node("ClassGroupUI", canvas, {kTopLeft, kTopLeft, {72.f, -168.f}, {52.f, 460.f}});
    auto* classBar = classes->AddComponent<ClassGroupUI>();
    classBar->spacing = 50.f;
    // The class bar takes its columns from the species bar, so that one must be built first.
    classBar->FollowColumnsOf(species->GetComponent<SpeciesGroupUI>());
    GameObject* tip = UiKit::Node("TooltipPopupUI", canvas, Place::Center({0.f, 0.f}, {360.f, 120.f}));
    // The tooltip is placed by the middle of its left edge, so it extends to the right of the
    // point it is put at.
    tip->rectTransform()->pivot = {0.f, 0.5f};
    UiKit::Panel("Back", tip->transform(), Place::Fill(), Color::FromBytes(16, 20, 30, 245))->SetRaycastTarget(false);
    engine::Text* text = UiKit::Label("Info", tip->transform(), Place::Fill(), "", 14, C::Text, engine::TextAnchor::MiddleLeft);
    // On a label stretched over its parent, sizeDelta is added to the parent's size: 360 x 120
    // becomes 340 x 108, a margin of 10 at the sides and 6 above and below.
    text->rectTransform()->sizeDelta = {-20.f, -12.f};
    tip->AddComponent<TooltipPopupUI>()->SetText(text);
}

// The crystal's hit points, in the same 8 to 194 span as the coin box. The box above ends at 92
// and this panel begins at 98; it ends at 158, before the trait bar at 168.
void BuildHpPanel(Transform* canvas) {
    GameObject* panel = UiKit::Node("UIRankPLayerInfo", canvas, {kTopLeft, kTopLeft, {8.f, -98.f}, {186.f, 60.f}});
    auto* rank = panel->AddComponent<UIRankPLayerInfo>();
    engine::Image* box = UiKit::Panel("Player", panel->transform(), Place::Fill(), C::Panel);
    auto* entry = box->gameObject()->AddComponent<UIPlayerInfo>();
    UIPlayerInfo::Layout e;
    e.avatar = UiKit::Panel("Avatar", box->transform(), Place::At(kLeft, {12.f, 0.f}, {40.f, 40.f}), Color::FromBytes(120, 220, 255), "circle");
    e.avatar->rectTransform()->pivot = {0.f, 0.5f};
    e.textName = UiKit::Label("Name", box->transform(), Place::At(kTopLeft, {58.f, -18.f}, {80.f, 24.f}), "CRYSTAL", 13, C::Dim, engine::TextAnchor::MiddleLeft, true);
    e.textName->rectTransform()->pivot = {0.f, 0.5f};
    e.hpPercent = UiKit::Label("Hp", box->transform(), Place::At(kTopRight, {-10.f, -18.f}, {60.f, 28.f}), "", 22, C::Text, engine::TextAnchor::MiddleRight, true);
    e.hpPercent->rectTransform()->pivot = {1.f, 0.5f};
    engine::Image* track = UiKit::Panel("HpTrack", box->transform(), Place::At(kTopLeft, {58.f, -42.f}, {118.f, 12.f}), Color::FromBytes(10, 12, 18), "bar");
    track->rectTransform()->pivot = {0.f, 0.5f};
    e.imagePercent = UiKit::Panel("HpFill", track->transform(), Place::Fill(), Color::FromBytes(90, 210, 100), "pixel");
    // As with the experience bar, the fill amount shows the share of hit points, and the rectangle
    // keeps the size of its track.
    e.imagePercent->SetType(engine::Image::Type::Filled);
    entry->SetLayout(e);
    // The list has a single entry, the crystal. UIRankPLayerInfo takes a list, so further entries
    // would have to be laid out by this builder too.
    rank->SetPlayers({entry});
}

// Builds the popup for the player's level: board limit, shop odds for the four ranks and the
// button that buys experience. It goes on the popup canvas, above the top bar that opens it.
void BuildLevelPopup(Transform* canvas) {
    GameObject* root = UiKit::Screen("UIMainInfo", canvas);
    auto* info = root->AddComponent<UIMainInfo>();
    engine::Ref<UIMainInfo> i = info;
    UIMainInfo::Layout l;
    // The group is read from the root and not added here: UiKit::Screen is relied on to have put
    // one there.
    l.canvasGroup = root->GetComponent<engine::CanvasGroup>();
    // Ends below its button, above the shop's cards: the shop may be open under it.
    engine::Image* panel = UiKit::Panel("Panel", root->transform(), {kLeft, kLeft, {0.f, 10.f}, {360.f, 340.f}}, C::Panel);
    l.rootPanel = panel->rectTransform();
    Transform* p = panel->transform();
    engine::Image* icon = UiKit::Panel("Icon", p, Place::At(kTopLeft, {22.f, -20.f}, {60.f, 60.f}), Color::FromBytes(120, 220, 255), "star");
    l.iconMainPlayer = icon->transform();
    l.textLevel = UiKit::Label("Level", p, Place::At(kTopLeft, {96.f, -50.f}, {200.f, 44.f}), "Level 1", 32, C::Gold, engine::TextAnchor::MiddleLeft, true);
    l.textLevel->rectTransform()->pivot = {0.f, 0.5f};
    UiKit::Label("MaxUnitCaption", p, Place::At(kTopLeft, {24.f, -110.f}, {200.f, 30.f}), "Board limit", 20, C::Dim, engine::TextAnchor::MiddleLeft)->rectTransform()->pivot = {0.f, 0.5f};
    l.textMaxUnit = UiKit::Label("MaxUnit", p, Place::At(kTopRight, {-24.f, -110.f}, {80.f, 36.f}), "", 26, C::Text, engine::TextAnchor::MiddleRight, true);
    l.textMaxUnit->rectTransform()->pivot = {1.f, 0.5f};
    UiKit::Label("OddsCaption", p, Place::At(kTopLeft, {24.f, -150.f}, {300.f, 30.f}), "Shop odds by rank", 20, C::Dim, engine::TextAnchor::MiddleLeft)->rectTransform()->pivot = {0.f, 0.5f};
    const Color rankColors[4] = {Color::FromBytes(200, 200, 200), Color::FromBytes(80, 200, 90), Color::FromBytes(70, 130, 240), Color::FromBytes(240, 190, 40)};
    for (int r = 0; r < 4; ++r) {
        // Chips of 72 at steps of 80 start at 24, 104, 184 and 264, with gaps of 8. The last one
        // ends at 336, so the margin in the 360 wide panel is 24 on both sides.
        engine::Image* chip = UiKit::Panel("Rank" + std::to_string(r + 1), p, Place::At(kTopLeft, {24.f + 80.f * static_cast<float>(r), -200.f}, {72.f, 56.f}), C::PanelLight);
        chip->rectTransform()->pivot = {0.f, 0.5f};
        UiKit::Panel("Dot", chip->transform(), Place::At(kTop, {0.f, -10.f}, {14.f, 14.f}), rankColors[r], "circle");
        l.percentRank[static_cast<size_t>(r)] = UiKit::Label("Percent", chip->transform(), Place::Center({0.f, -8.f}, {70.f, 30.f}), "", 20, C::Text, engine::TextAnchor::MiddleCenter, true);
    }
    // The price is read once, while the popup is built. A missing experience configuration shows
    // as 0, but the BattleManager itself is used without a test and so must exist before the
    // interface is built.
    std::string price = std::to_string(BattleManager::Instance()->GetExpConfig() ? BattleManager::Instance()->GetExpConfig()->numberCoinToBuy : 0);
    l.buyExpButton = UiKit::MakeButton("level.buyexp", p, Place::At({0.5f, 0.f}, {0.f, 24.f}, {300.f, 64.f}), "BUY EXP  (" + price + " coins)", C::Go, [i] { if (i) i->OnBuyExpClicked(); }, 22);
    UiKit::MakeButton("level.close", p, Place::At(kTopRight, {-10.f, -10.f}, {56.f, 56.f}), "X", C::Danger, [i] { if (i) i->OnCloseClicked(); }, 24);
    info->SetLayout(l);
}

void BuildHeroInfo(Transform* canvas) {
    // Under the crystal's hit points and beside the trait bar: it covers neither them nor the
    // phase text.
    GameObject* anchor = UiKit::Node("InfoHeroAnchor", canvas, {kTopLeft, kTopLeft, {140.f, -168.f}, {360.f, 250.f}});
    auto* ui = anchor->AddComponent<InfoHeroBattleUI>();
    InfoHeroBattleUI::Layout l;
    // The panel starts out of sight: its top is 700 above an anchor that is 168 below the screen's
    // top, so it stands 532 above the edge and its lower side still 282 above. The anchor marks
    // the place where it belongs.
    engine::Image* panel = UiKit::Panel("Panel", anchor->transform(), {kTopLeft, kTopLeft, {0.f, 700.f}, {360.f, 250.f}}, C::Panel);
    l.panel = panel->rectTransform();
    Transform* p = panel->transform();
    // The name has the panel's whole width: the longest names need it.
    l.txtName = UiKit::Label("Name", p, Place::At(kTopLeft, {16.f, -28.f}, {328.f, 30.f}), "", 22, C::Text, engine::TextAnchor::MiddleLeft, true);
    l.txtName->rectTransform()->pivot = {0.f, 0.5f};
    l.txtClassSpecies = UiKit::Label("ClassSpecies", p, Place::At(kTopLeft, {16.f, -56.f}, {328.f, 22.f}), "", 15, C::Dim, engine::TextAnchor::MiddleLeft);
    l.txtClassSpecies->rectTransform()->pivot = {0.f, 0.5f};
    engine::Image* slot = UiKit::Panel("ModelSlot", p, Place::At(kTopLeft, {16.f, -72.f}, {96.f, 96.f}), C::PanelLight);
    slot->rectTransform()->pivot = {0.f, 1.f};
    // The model box: the type's display model fills it.
    GameObject* plane = UiKit::Node("Plane", slot->transform(), Place::Center({0.f, 0.f}, {78.f, 78.f}));
    // The model's node and the flat portrait have the same 78 by 78 box, so either can stand in
    // the slot without a change of layout. The portrait is made later and so lies in front.
    l.plane = plane->transform();
    l.portrait = UiKit::Panel("Portrait", slot->transform(), Place::Center({0.f, 0.f}, {78.f, 78.f}), Color::White(), "circle");
    l.portraitGlyph = UiKit::Label("Glyph", l.portrait->transform(), Place::Fill(), "", 36, C::Text, engine::TextAnchor::MiddleCenter, true);
    // Stars of 24 at steps of 28 leave gaps of 4. They are stored as objects, one for each index,
    // so each can be switched by itself.
    for (int s = 0; s < 3; ++s)
        l.stars[static_cast<size_t>(s)] = UiKit::Panel("Star" + std::to_string(s), p, Place::At(kTopLeft, {26.f + 28.f * static_cast<float>(s), -182.f}, {24.f, 24.f}), C::Gold, "star")->gameObject();
    auto stat = [&](const char* caption, float y) {
        UiKit::Label(std::string(caption) + "Caption", p, Place::At(kTopLeft, {128.f, y}, {86.f, 26.f}), caption, 16, C::Dim, engine::TextAnchor::MiddleLeft)->rectTransform()->pivot = {0.f, 0.5f};
        engine::Text* t = UiKit::Label(caption, p, Place::At(kTopLeft, {214.f, y}, {134.f, 26.f}), "", 19, C::Text, engine::TextAnchor::MiddleLeft, true);
        t->rectTransform()->pivot = {0.f, 0.5f};
        return t;
    };
    l.txtHp = stat("HP", -90.f);
    l.txtArmor = stat("ARMOR", -120.f);
    l.txtDamage = stat("DAMAGE", -150.f);
    GameObject* icons = UiKit::Node("ClassIcons", p, Place::At({0.f, 0.f}, {128.f, 12.f}, {216.f, 44.f}));
    icons->rectTransform()->pivot = {0.f, 0.f};
    auto* classIcons = icons->AddComponent<ClassSpeciesHeroBbattleUI>();
    // The icon's function captures nothing, since it runs when a hero is shown and this builder's
    // locals are gone by then. Raycasts are off, so an icon does not take presses from the panel.
    classIcons->SetIconPrefab(engine::Prefab{"ClassIcon", [] {
        GameObject* go = UiKit::Node("ClassIcon", nullptr, Place::At({0.f, 0.5f}, {0.f, 0.f}, {44.f, 44.f}));
        go->rectTransform()->pivot = {0.f, 0.5f};
        go->AddComponent<engine::Image>()->SetRaycastTarget(false);
        UiKit::Label("Glyph", go->transform(), Place::Fill(), "", 22, C::Text, engine::TextAnchor::MiddleCenter, true);
        return go;
    }});
    l.classSpecies = classIcons;
    ui->SetLayout(l);
}

// Builds one row of the trait panel without a parent. The object is passed through the parameter
// and the component is returned; a caller that still wants to add parts needs the object.
UIRowActiveClassSpecies* TraitRowPrototype(GameObject*& out) {
    GameObject* go = UiKit::Node("Row", nullptr, {kTopLeft, kTopLeft, {0.f, 0.f}, {600.f, 66.f}});
    UiKit::Panel("Back", go->transform(), Place::Fill(), C::PanelLight)->SetRaycastTarget(false);
    auto* row = go->AddComponent<UIRowActiveClassSpecies>();
    UIRowActiveClassSpecies::Layout l;
    l.m_icon = UiKit::Panel("Icon", go->transform(), Place::At(kLeft, {8.f, 0.f}, {46.f, 46.f}), Color::White(), "circle");
    l.m_icon->rectTransform()->pivot = {0.f, 0.5f};
    l.m_glyph = UiKit::Label("Glyph", l.m_icon->transform(), Place::Fill(), "", 22, C::Text, engine::TextAnchor::MiddleCenter, true);
    l.m_name = UiKit::Label("Name", go->transform(), Place::At(kTopLeft, {62.f, -14.f}, {130.f, 24.f}), "", 17, C::Gold, engine::TextAnchor::MiddleLeft, true);
    l.m_name->rectTransform()->pivot = {0.f, 0.5f};
    // Long names and long tier texts are drawn smaller rather than run into their neighbours.
    l.m_name->SetWrap(false);
    l.m_name->SetShrinkToFit(true);
    l.m_description = UiKit::Label("Description", go->transform(), Place::At(kTopLeft, {200.f, -5.f}, {392.f, 58.f}), "", 12, C::Text, engine::TextAnchor::UpperLeft);
    l.m_description->rectTransform()->pivot = {0.f, 1.f};
    l.m_description->SetLineSpacing(0.95f);
    l.m_description->SetShrinkToFit(true);
    // The name is part of the contract: the row prefab finds this node as "Portraits" to attach
    // the line-up behaviour to it.
    GameObject* portraits = UiKit::Node("Portraits", go->transform(), Place::At(kTopLeft, {62.f, -28.f}, {130.f, 36.f}));
    portraits->rectTransform()->pivot = {0.f, 1.f};
    l.portraitParent = portraits->transform();
    // The pivot at the top left matters to PortraitFlow, which sets anchoredPosition to the left
    // edge of each portrait.
    l.portrait = engine::Prefab{"Portrait", [] {
        GameObject* p = UiKit::Node("Portrait", nullptr, Place::At(kTopLeft, {0.f, 0.f}, {22.f, 22.f}));
        p->rectTransform()->pivot = {0.f, 1.f};
        p->AddComponent<engine::Image>()->SetRaycastTarget(false);
        UiKit::Label("Glyph", p->transform(), Place::Fill(), "", 12, C::Text, engine::TextAnchor::MiddleCenter, true);
        return p;
    }};
    row->SetLayout(l);
    out = go;
    return row;
}

/// Portraits of a row line up from the left on one line; more than the row's width holds overlap
/// evenly, so the row never grows into the one below.
class PortraitFlow : public engine::Behaviour {
protected:
    // The positions are set anew in every late update, so portraits added or removed during the
    // frame are in line without anyone calling for a layout.
    void LateUpdate() override {
        constexpr float kStep = 24.f, kSize = 22.f;
        const engine::RectTransform* own = gameObject()->rectTransform();
        // Without a rectangle of its own the node counts as one step wide, which packs the
        // portraits almost on top of each other.
        const float width = own ? own->rect().width : kStep;
        const int n = transform()->childCount();
        // The last portrait must still fit, so its size is taken off before the rest is shared
        // out. At a width of 130, five portraits keep the step of 24 and end at 118; ten get 108 /
        // 9 = 12 and end at 130. The test for n > 1 avoids a division by zero, and the max keeps
        // the step from going negative on a narrow row.
        const float step = n > 1 ? std::min(kStep, std::max(0.f, width - kSize) / static_cast<float>(n - 1)) : kStep;
        for (int i = 0; i < n; ++i)
            if (engine::RectTransform* r = transform()->GetChild(i)->gameObject()->rectTransform())
                r->anchoredPosition = {step * static_cast<float>(i), 0.f};
    }
};

// Builds the panel that lists the traits on the board. Shade, panel and rows are made in that
// order, so each lies over the one before.
void BuildTraitPanel(Transform* canvas) {
    GameObject* root = UiKit::Screen("UIActiveClassSpeciesInfo", canvas);
    auto* panelUi = root->AddComponent<UIActiveClassSpeciesInfo>();
    engine::Ref<UIActiveClassSpeciesInfo> t = panelUi;
    UiKit::Panel("Shade", root->transform(), Place::Fill(), C::Shade, "pixel");
    engine::Image* panel = UiKit::Panel("Panel", root->transform(), Place::Center({0.f, 0.f}, {1248.f, 690.f}), C::Panel);
    UiKit::Label("Title", panel->transform(), Place::At(kTop, {0.f, -30.f}, {600.f, 40.f}), "TRAITS ON YOUR BOARD", 28, C::Gold, engine::TextAnchor::MiddleCenter, true);
    UiKit::MakeButton("traits.close", panel->transform(), Place::At(kTopRight, {-10.f, -8.f}, {56.f, 48.f}), "X", C::Danger, [t] { if (t) t->OnCloseClicked(); }, 24);
    GameObject* rows = UiKit::Node("Rows", panel->transform(), Place::At(kTopLeft, {16.f, -60.f}, {1216.f, 620.f}));
    rows->rectTransform()->pivot = {0.f, 1.f};
    UIActiveClassSpeciesInfo::Layout l;
    l.m_canvasGroup = root->GetComponent<engine::CanvasGroup>();
    l.rowParent = rows->transform();
    l.rowsPerColumn = 9;
    // Rows of 600 x 66 at these steps leave 12 between columns and 4 between rows. Two columns
    // take 612 + 600 = 1212 of the 1216 wide area; nine rows take 8 x 70 + 66 = 626, so they end
    // at 686 in the 690 high panel. A tenth row would not fit.
    l.rowStep = {612.f, -70.f};
    l.m_row = engine::Prefab{"RowActiveClassSpecs", [] {
        GameObject* go = nullptr;
        TraitRowPrototype(go);
        // The result of Find is used without a test, so renaming the node in TraitRowPrototype
        // would break this line. The row is then switched off and has to be activated once it is
        // filled.
        go->transform()->Find("Portraits")->gameObject()->AddComponent<PortraitFlow>();
        go->SetActive(false);
        return go;
    }};
    panelUi->SetLayout(l);
}

engine::GameObject* Dialog(const char* name, Transform* canvas, Vector2 size, const char* title, engine::CanvasGroup** group,
                           Transform** body) {
    // Makes the common frame of a dialog: shade, panel and title. The contents go under a child
    // named "Root", which the callers find by that name. The group may be null if the caller has
    // no use for it, but the body is written without a test and must be given.
    GameObject* root = UiKit::Screen(name, canvas);
    if (group) *group = root->GetComponent<engine::CanvasGroup>();
    GameObject* content = Root("Root", root->transform());
    UiKit::Panel("Shade", content->transform(), Place::Fill(), C::Shade, "pixel");
    engine::Image* panel = UiKit::Panel("Panel", content->transform(), Place::Center({0.f, 0.f}, size), C::Panel);
    UiKit::Label("Title", panel->transform(), Place::At(kTop, {0.f, -40.f}, {size.x - 40.f, 48.f}), title, 34, C::Gold, engine::TextAnchor::MiddleCenter, true);
    *body = panel->transform();
    return root;
}

// Builds the question asked before leaving a match. The component goes on the dialog's outer
// object and gets the inner "Root" as the part it can switch.
void BuildExit(Transform* canvas) {
    engine::CanvasGroup* group = nullptr;
    Transform* body = nullptr;
    GameObject* root = Dialog("UIExitPopup", canvas, {520.f, 280.f}, "LEAVE THE MATCH?", &group, &body);
    auto* exit = root->AddComponent<UIExitPopup>();
    engine::Ref<UIExitPopup> e = exit;
    UiKit::Label("Text", body, Place::Center({0.f, 10.f}, {460.f, 60.f}), "Your progress in this level will be lost.", 20, C::Dim);
    UiKit::MakeButton("exit.yes", body, Place::At({0.5f, 0.f}, {-110.f, 56.f}, {180.f, 64.f}), "YES", C::Danger, [e] { if (e) e->OnYesButton(); }, 26);
    UiKit::MakeButton("exit.no", body, Place::At({0.5f, 0.f}, {110.f, 56.f}, {180.f, 64.f}), "NO", C::Button, [e] { if (e) e->OnNoButton(); }, 26);
    exit->SetLayout(group, root->transform()->Find("Root")->gameObject());
}

// Builds the help dialog with its pages. Skip and close sit apart from the button that turns the
// pages, as they call different methods.
void BuildTutorial(Transform* canvas) {
    engine::CanvasGroup* group = nullptr;
    Transform* body = nullptr;
    GameObject* root = Dialog("UITutorialPopup", canvas, {960.f, 600.f}, "HOW TO PLAY", &group, &body);
    auto* tutorial = root->AddComponent<UITutorialPopup>();
    engine::Ref<UITutorialPopup> t = tutorial;
    UITutorialPopup::Layout l;
    l.canvasGroup = group;
    l.root = root->transform()->Find("Root")->gameObject();
    GameObject* content = UiKit::Node("Content", body, Place::Center({0.f, 10.f}, {900.f, 420.f}));
    // The pages are stored in the order TutorialPages returns them, and that is the order of the
    // list the popup steps through.
    for (GameObject* page : TutorialPages::Build(content->transform())) l.tutorials.emplace_back(page);
    UiKit::MakeButton("tutorial.close", body, Place::At(kTopRight, {-12.f, -12.f}, {56.f, 56.f}), "X", C::Danger, [t] { if (t) t->Hide(); }, 24);
    UiKit::MakeButton("tutorial.skip", body, Place::At({0.f, 0.f}, {120.f, 52.f}, {180.f, 60.f}), "SKIP", C::PanelLight, [t] { if (t) t->Skip(); }, 24);
    // NEXT and OK have the same place and call the same method, so just one of them should be
    // visible at a time. The layout receives both objects for that.
    l.buttonNext = UiKit::MakeButton("tutorial.next", body, Place::At({1.f, 0.f}, {-120.f, 52.f}, {180.f, 60.f}), "NEXT", C::Button, [t] { if (t) t->NextOrOK(); }, 24)->gameObject();
    l.buttonOk = UiKit::MakeButton("tutorial.ok", body, Place::At({1.f, 0.f}, {-120.f, 52.f}, {180.f, 60.f}), "OK", C::Go, [t] { if (t) t->NextOrOK(); }, 24)->gameObject();
    tutorial->SetLayout(l);
}

// Builds the defeat screen. It does not use Dialog, as it has a red shade and a banner in place of
// the plain title, and no canvas group is handed over; the component switches the inner root
// alone.
void BuildResult(Transform* canvas) {
    GameObject* screen = UiKit::Node("UIResultPopup", canvas, Place::Fill());
    auto* result = screen->AddComponent<UIResultPopup>();
    engine::Ref<UIResultPopup> r = result;
    GameObject* root = Root("Root", screen->transform());
    UiKit::Panel("Shade", root->transform(), Place::Fill(), Color(0.1f, 0.f, 0.f, 0.7f), "pixel");
    engine::Image* panel = UiKit::Panel("Panel", root->transform(), Place::Center({0.f, 0.f}, {560.f, 380.f}), C::Panel);
    engine::Image* banner = UiKit::Panel("Banner", panel->transform(), Place::At(kTop, {0.f, -48.f}, {420.f, 72.f}), C::Danger);
    UiKit::Label("Title", banner->transform(), Place::Fill(), "DEFEAT", 44, C::Text, engine::TextAnchor::MiddleCenter, true);
    UiKit::Label("Text", panel->transform(), Place::Center({0.f, 40.f}, {500.f, 60.f}), "Your crystal has fallen.", 24, C::Dim);
    UiKit::MakeButton("result.again", panel->transform(), Place::At({0.5f, 0.f}, {-140.f, 104.f}, {250.f, 68.f}), "PLAY AGAIN", C::Go, [r] { if (r) r->PlayAgain(); }, 26);
    UiKit::MakeButton("result.replay", panel->transform(), Place::At({0.5f, 0.f}, {140.f, 104.f}, {250.f, 68.f}), "WATCH REPLAY", C::Button,
                      [] { ReplayPlayer::WatchLastRecorded(); }, 24);
    // The top bar is under the shade: the way out is here.
    UiKit::MakeButton("result.levels", panel->transform(), Place::At({0.5f, 0.f}, {0.f, 24.f}, {250.f, 60.f}), "LEVELS", C::PanelLight,
                      [r] { if (r) r->BackToLevels(); }, 24);
    // The root is given last, when all its children exist, and the component itself stays on the
    // outer object, outside the part it switches.
    result->SetRoot(root);
}

// Over everything else, along the bottom edge; shown only while a replay plays.
void BuildReplayControls(Transform* canvas) {
    GameObject* holder = UiKit::Node("UIReplayControls", canvas, Place::Fill());
    // The component is on the full-screen holder and not on the bar, so hiding the bar does not
    // switch off the component that has to show it again.
    auto* controls = holder->AddComponent<UIReplayControls>();
    UIReplayControls::Layout l;
    engine::Image* bar = UiKit::Panel("Bar", holder->transform(), Place::At({0.5f, 0.f}, {0.f, 44.f}, {760.f, 72.f}), C::Panel);
    Transform* b = bar->transform();
    l.bar = bar->gameObject();
    l.status = UiKit::Label("Status", b, Place::At(kLeft, {20.f, 0.f}, {190.f, 40.f}), "REPLAY", 20, C::Gold, engine::TextAnchor::MiddleLeft, true);
    l.status->rectTransform()->pivot = {0.f, 0.5f};
    // The captions of pause and speed go into the layout so their texts can follow the replay's
    // state. The helper takes the first Text under the button, which relies on MakeButton giving
    // it one caption.
    auto caption = [](engine::Button* button) { return button->gameObject()->GetComponentInChildren<engine::Text>(); };
    l.pauseCaption = caption(UiKit::MakeButton("replay.pause", b, Place::At(kLeft, {230.f, 0.f}, {120.f, 56.f}), "PAUSE", C::Button,
                                               [] { ReplayPlayer::TogglePause(); }, 22));
    l.speedCaption = caption(UiKit::MakeButton("replay.speed", b, Place::At(kLeft, {360.f, 0.f}, {90.f, 56.f}), "4\u00d7", C::Button,
                                               [] { ReplayPlayer::CycleSpeed(); }, 22));
    UiKit::MakeButton("replay.next", b, Place::At(kLeft, {470.f, 0.f}, {170.f, 56.f}), "NEXT ROUND", C::Go, [] { ReplayPlayer::SkipToNextRound(); }, 20);
    UiKit::MakeButton("replay.close", b, Place::At(kLeft, {650.f, 0.f}, {100.f, 56.f}), "CLOSE", C::Danger, [] { ReplayPlayer::Close(); }, 20);
    controls->SetLayout(l);
}

/// The top bar's row spans the whole width: on a canvas narrower than the reference frame (a
/// large interface scale) it is drawn smaller rather than let its left, middle and right pieces
/// run into each other. The side buttons and everything below keep the full scale.
void GatherTopRow(Transform* bar) {
    // The pieces are collected before any is moved, since moving a child while walking the list
    // would shift the indices and skip some. Both anchors must be at the top (y = 1): that takes
    // in the left, centre and right panels, the status text and the buttons, while the side column
    // and the countdown stay on the bar.
    std::vector<Transform*> pieces;
    for (int i = 0; i < bar->childCount(); ++i)
        if (engine::RectTransform* r = bar->GetChild(i)->gameObject()->rectTransform(); r && r->anchorMin.y == 1.f && r->anchorMax.y == 1.f)
            pieces.push_back(r);
    // Created only after the walk: the row is anchored at the top as well and would otherwise have
    // been collected as one of its own pieces.
    GameObject* row = UiKit::Node("TopRow", bar, {kTop, kTop, {0.f, 0.f}, {0.f, 0.f}});
    engine::RectTransform* rect = row->rectTransform();
    // Stretched from corner to corner with no extra size, the row is as wide as the bar. Pieces
    // anchored left, middle or right therefore find the same reference points as before.
    rect->SetAnchors(kTopLeft, kTopRight);
    // Only the width has a lower limit; the zero height means the row is not shrunk for lack of
    // height.
    rect->minimumSize = {UiKit::kReference.x, 0.f};
    // A new child is last and would be drawn over the side buttons and the countdown. At index 0
    // it is drawn before them.
    row->transform()->SetSiblingIndex(0);
    // Passing false keeps the local placement instead of the world position. Moving in the
    // collected order also keeps the drawing order among the pieces.
    for (Transform* piece : pieces) piece->SetParent(row->transform(), false);
}

/// The room each popup needs on the screen, so that a large interface scale shrinks only the
/// ones that would not fit; the rest need the whole reference frame.
void FitPopups(Transform* popups) {
    struct Room {
        const char* name;
        Vector2 size;
    };
    // Entries are matched by object name, so renaming a popup silently gives it the full reference
    // frame. The sizes are the panel plus some margin: the exit dialog is 520 x 280 and asks for
    // 560 x 320. A size of zero asks for no room at all. Enlarging a panel means raising its entry
    // here.
    static const Room kRooms[] = {
        {"UIMainInfo", {400.f, 440.f}},       {"UIExitPopup", {560.f, 320.f}},     {"UIResultPopup", {600.f, 360.f}},
        {"UIReplayControls", {800.f, 200.f}}, {"BattleMetersPanel", {960.f, 580.f}}, {"UITutorialPopup", {980.f, 620.f}},
        {"Hotkeys", {0.f, 0.f}},
    };
    for (int i = 0; i < popups->childCount(); ++i) {
        engine::RectTransform* rect = popups->GetChild(i)->gameObject()->rectTransform();
        // A child without a rectangle has no minimum to set and is passed over.
        if (!rect) continue;
        // The full frame is the default and a match in the table then replaces it. The trait
        // panel, 1248 x 690, has no entry and keeps this value.
        rect->minimumSize = UiKit::kReference;
        for (const Room& room : kRooms)
            if (rect->gameObject()->Name() == room.name) rect->minimumSize = room.size;
    }
}

}  // namespace

void MatchHud::Build(UITopHud* hud) {
    // Without a hud nothing is built or registered. The hud's object is made by the caller and is
    // only moved into the canvas here.
    if (!hud) return;
    RegisterRuntimeTemplates();
    // Two canvases under one registry: the screen itself, and the modal popups, which must lie
    // over the shop's canvas too.
    GameObject* interface = GameObject::Create("MatchInterface");
    // Makes a canvas under the common parent and returns its transform for the builders. The order
    // decides which canvas lies on top, so pieces of the two never mix in depth, whatever their
    // place in the hierarchy.
    auto canvasAt = [&](const char* name, int order) {
        GameObject* go = GameObject::CreateUI(name, interface->transform());
        go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        return go->transform();
    };
    Transform* root = canvasAt("MatchCanvas", kCanvasOrder);
    Transform* popups = canvasAt("MatchPopups", kPopupCanvasOrder);
    // The screen's layout needs most of the reference frame; the popups each need only their own room.
    root->gameObject()->GetComponent<engine::Canvas>()->SetMinimumUnits(UiKit::kMatchMinimum);
    // Drawing order is hierarchy order: the bar and side pieces first, popups over them.
    // The hit point panel first: the coin change indicator rises over it from below.
    BuildHpPanel(root);
    // Moved with false, so the bar takes its placement from the new canvas. BuildTopBar then
    // stretches it over the whole of it.
    hud->transform()->SetParent(root, false);
    BuildTopBar(hud, popups);
    // The trait tooltip comes after the hero panel, so it opens over it.
    BuildHeroInfo(root);
    BuildTraitBar(root);
    BuildLevelPopup(popups);
    BuildTraitPanel(popups);
    // Must come before the top row is gathered, so that anything this adds to the bar at the top
    // edge is moved into the row as well.
    ComfortHud::Build(hud->transform(), popups);
    GatherTopRow(hud->transform());
    BuildExit(popups);
    BuildResult(popups);
    BuildTutorial(popups);
    BuildReplayControls(popups);
    // Takes the hero factory from the main scene's content, so that content has to be set up
    // before the interface is built.
    UIAllHeroInfoPopup::Build(popups, MainGameScene::GetContent().heroFactory, HeroInfomationScene::HeroCell(),
                              HeroInfomationScene::ScaleTable());
    // A copy of what BuildTopBar has set. Only the debug panel is added before it goes back, as
    // passing a fresh Layout would wipe all the other pointers.
    UITopHud::Layout layout = hud->GetLayout();
    // The returned panel is used at once without a test, so DebugLayer::Build has to deliver an
    // object. It is built after the other popups and so lies over them.
    layout.panelFps = DebugLayer::Build(popups);
    // The frame rate and the time scale stand in the open sky left of the match buttons, clear
    // of the top bar's buttons, the debug label and the shop.
    if (auto* fps = layout.panelFps->GetComponentInChildren<FPSDisplay>(true)) {
        fps->fontSize = 24;
        engine::RectTransform* area = fps->gameObject()->rectTransform();
        area->SetAnchors(kTopRight, kTopRight);
        area->pivot = kTopRight;
        // The right edge is 176 from the screen's side, 10 clear of the match buttons, whose left
        // edge is at 166. The top at 128 is just under the level box, which ends at 72 + 6 + 48 =
        // 126.
        area->anchoredPosition = {-176.f, -128.f};
        area->sizeDelta = {200.f, 84.f};
    }
    hud->SetLayout(layout);
    // Runs when the popup canvas has all its children. One built after this line would have to set
    // its minimum size itself.
    FitPopups(popups);
    // The registry is added when both canvases are filled, so every screen already exists under it
    // at that moment. Keep new screens above this line.
    interface->AddComponent<UIInterface>();
}
