/*
 * Builds the settings popup as a template whose closure creates a full-screen root, a centred
 * panel with its rows, and the SettingPopup component that runs them. Control goes both ways: the
 * buttons call the component through a Ref, and the component receives the scrollbar, the switch
 * icon and its two pictures in a Layout at the end. The order matters, because the component must
 * exist before the buttons capture it and the widgets must exist before the Layout names them.
 */
#include "scenes/SettingPopupTemplate.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Scrollbar.h"
#include "presentation/ArtConfig.h"
#include "scenes/ComfortHud.h"
#include "scenes/UiKit.h"
#include "ui/SettingPopup.h"

namespace {
using namespace UiKit::Builder;

// Rows of the panel (centre-relative y) and the margin every control keeps from its edges.
constexpr float kMusicRow = 110.f, kVolumeRow = 50.f, kPaletteRow = -10.f, kScaleRow = -70.f, kMargin = 40.f;
}  // namespace

engine::Prefab SettingPopupTemplate::Build() {
    return engine::Prefab{"SettingPopup", [] {
                              engine::GameObject* go = UiKit::Node("SettingPopup", nullptr, Place::Fill());
                              auto* popup = go->AddComponent<SettingPopup>();
                              // The button closures hold this Ref and test it before use, so a
                              // click that arrives after the popup is gone does nothing.
                              engine::Ref<SettingPopup> p = popup;
                              engine::Image* panel = UiKit::Panel("Panel", go->transform(), Place::Center({0.f, 0.f}, {520.f, 440.f}), C::Panel);
                              engine::Transform* pt = panel->transform();
                              UiKit::Label("Title", pt, Place::At(kTop, {0.f, -24.f}, {440.f, 44.f}), "SETTINGS", 30, C::Gold,
                                           engine::TextAnchor::MiddleCenter, true);
                              // Labels on the left half, controls on the right half: they never meet.
                              UiKit::Label("MusicLabel", pt, Place::At(kLeft, {kMargin, kMusicRow}, {180.f, 40.f}), "Music", 24, C::Text,
                                           engine::TextAnchor::MiddleLeft);
                              // The caption stays empty because the icon placed on the button
                              // shows the state.
                              engine::Button* music = UiKit::MakeButton("settings.music", pt, Place::At(kRight, {-kMargin, kMusicRow}, {110.f, 56.f}),
                                                                        "", C::PanelLight, [p] {
                                                                            if (p) p->OnOffMusic();
                                                                        });
                              engine::Image* icon = UiKit::Panel("OnOff", music->transform(), Place::Center({0.f, 0.f}, {40.f, 40.f}), C::Go, "circle");
                              // The icon covers the middle of the button, so it must let touches
                              // through to it.
                              icon->SetRaycastTarget(false);
                              UiKit::Label("VolumeLabel", pt, Place::At(kLeft, {kMargin, kVolumeRow}, {180.f, 40.f}), "Volume", 24, C::Text,
                                           engine::TextAnchor::MiddleLeft);
                              engine::Image* track = UiKit::Panel("Volume", pt, Place::At(kRight, {-kMargin, kVolumeRow}, {240.f, 40.f}),
                                                                  C::PanelLight, "bar");
                              engine::Image* handle = UiKit::Panel("Handle", track->transform(), Place::Fill(), C::Gold, "circle");
                              // The scrollbar moves the handle through its anchors. With no extra
                              // size, the handle fills exactly the span it is given.
                              handle->rectTransform()->sizeDelta = {0.f, 0.f};
                              auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
                              bar->SetHandleRect(handle->rectTransform());
                              // The size is a share of the track: 0.2 of 240 units makes a handle
                              // 48 wide.
                              bar->SetSize(0.2f);
                              // Adds the palette and scale rows at -10 and -70, which continues
                              // the spacing of 60 between the rows above.
                              ComfortHud::AddDisplayRows(pt, kPaletteRow, kScaleRow, kMargin);
                              // Raised 48 units from the foot of the panel to leave room for the
                              // credits.
                              UiKit::MakeButton("settings.close", pt, Place::At(kBottom, {0.f, 48.f}, {200.f, 56.f}), "CLOSE", C::Button, [p] {
                                  if (p) p->OnExit();
                              });
                              // The art set's credit, below Close, on two lines where it needs them.
                              UiKit::Label("Credits", pt, Place::At(kBottom, {0.f, 6.f}, {480.f, 34.f}), ArtConfig::kCredits, 11, C::Dim,
                                           engine::TextAnchor::MiddleCenter);
                              SettingPopup::Layout l;
                              // A filled circle stands for music on and an open ring for off, so
                              // the state can be read from the shape as well.
                              l.onIcon = engine::SpriteAtlas::Get("circle");
                              l.offIcon = engine::SpriteAtlas::Get("ring");
                              l.volumeScrol = bar;
                              l.onOffIcon = icon;
                              popup->SetLayout(l);
                              // As dark as the backdrop of the end-of-match popups.
                              popup->SetBackgroundAlpha(0.6f);
                              return go;
                          }};
}
