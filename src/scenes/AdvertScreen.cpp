/*
 * Supplies the advert overlay by building one canvas in code on the first Show and reusing it
 * while it lives. Show hands the timing and both callbacks to the panel, Hide ends it, and the
 * panel's own component runs the advert in between. Each panel built is also listed in the static
 * _made, which lets Showing find the active one without knowing its screen.
 */
#include "scenes/AdvertScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/UiKit.h"
#include "services/LocalAdService.h"
#include "ui/UIAdvertPanel.h"

using namespace UiKit::Builder;

void AdvertScreen::Install() {
    if (!LocalAdService::Overlay()) LocalAdService::SetOverlay(std::make_shared<AdvertScreen>());
}

UIAdvertPanel* AdvertScreen::Showing() {
    // Drops references to destroyed panels first, because the loop below dereferences each entry
    // unchecked.
    std::erase_if(_made, [](const engine::Ref<UIAdvertPanel>& p) { return !p; });
    for (const engine::Ref<UIAdvertPanel>& p : _made)
        if (p->gameObject()->activeInHierarchy() && p->IsShowing()) return p.Get();
    return nullptr;
}

UIAdvertPanel* AdvertScreen::Panel() {
    // Should the panel have been destroyed, the reference is empty and a new canvas is built.
    if (_panel) return _panel.Get();
    GameObject* canvas = GameObject::CreateUI("AdvertCanvas");
    auto* layer = canvas->AddComponent<engine::Canvas>();
    layer->SetSortingOrder(kSortingOrder);
    layer->SetMinimumUnits(layer->referenceResolution());
    engine::Object::DontDestroyOnLoad(canvas);
    auto* panel = canvas->AddComponent<UIAdvertPanel>();
    // The Skip handler captures this reference by value and tests it, so a click arriving after
    // the panel is gone does nothing; a raw pointer would dangle.
    engine::Ref<UIAdvertPanel> p = panel;
    UIAdvertPanel::Layout l;
    GameObject* root = UiKit::Node("Advert", canvas->transform(), Place::Fill());
    // Opaque and catching every touch: nothing of the game is reachable while it plays.
    UiKit::Panel("Screen", root->transform(), Place::Fill(), engine::Color::FromBytes(8, 10, 16), "pixel");
    UiKit::Label("Title", root->transform(), Place::Center({0.f, 150.f}, {900.f, 80.f}), "Rewarded video", 56, C::Gold,
                 engine::TextAnchor::MiddleCenter, true);
    UiKit::Label("Caption", root->transform(), Place::Center({0.f, 80.f}, {900.f, 40.f}), "A free re-roll follows", 26,
                 C::Dim);
    engine::Image* ring = UiKit::Panel("CountRing", root->transform(), Place::Center({0.f, -40.f}, {150.f, 150.f}), C::PanelLight, "circle");
    l.textCount = UiKit::Label("Count", ring->transform(), Place::Fill(), "", 72, C::Text, engine::TextAnchor::MiddleCenter, true);
    l.buttonSkip = UiKit::MakeButton("ad.skip", root->transform(), Place::At({1.f, 0.f}, {-130.f, 70.f}, {200.f, 72.f}), "SKIP",
                                     C::PanelLight, [p] { if (p) p->SkipClicked(); }, 28)
                       ->gameObject();
    l.root = root;
    panel->SetLayout(l);
    _panel = panel;
    _made.push_back(p);
    return panel;
}

void AdvertScreen::Show(float seconds, float skipAfter, std::function<void()> onFinished, std::function<void()> onSkipped) {
    Panel()->Begin(seconds, skipAfter, std::move(onFinished), std::move(onSkipped));
}

void AdvertScreen::Hide() {
    // Reads _panel directly instead of calling Panel(), so hiding before any advert was shown does
    // not build the canvas.
    if (UIAdvertPanel* panel = _panel.Get()) panel->End();
}
