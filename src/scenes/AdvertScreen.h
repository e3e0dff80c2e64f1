#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "services/AdService.h"

class UIAdvertPanel;

/// The local test service's "Rewarded video" overlay: one full-screen panel over every other
/// canvas, made on the first advert and kept across scenes, so an advert that outlives its
/// scene still reports its outcome. The Skip button is the console's ad.skip.
class AdvertScreen final : public AdOverlay {
public:
    static constexpr int kSortingOrder = 100;

    /// Puts a shared screen behind the test service unless an overlay is already installed.
    static void Install();
    /// The panel of the advert showing now, or none.
    static UIAdvertPanel* Showing();

    void Show(float seconds, float skipAfter, std::function<void()> onFinished, std::function<void()> onSkipped) override;
    void Hide() override;

private:
    UIAdvertPanel* Panel();
    engine::Ref<UIAdvertPanel> _panel;
    /// Every screen's panel: bots ask what shows many times a second, too often to search the scene.
    static inline std::vector<engine::Ref<UIAdvertPanel>> _made;
};
