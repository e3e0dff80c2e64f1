#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBase.h"

/// The help pages. The first match shows them before its first round; Skip (or OK on the last
/// page) starts that round once and remembers that the pages have been seen.
class UITutorialPopup : public UIBase {
public:
    static constexpr const char* KeySkipTutorial = "SkipTutorial";

    struct Layout {
        engine::Ref<engine::CanvasGroup> canvasGroup;
        engine::Ref<engine::GameObject> root;
        /// The pages, one object each; the one shown is the page content.
        std::vector<engine::Ref<engine::GameObject>> tutorials;
        engine::Ref<engine::GameObject> buttonNext, buttonOk;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    /// Seen before (stored), or treated as seen for this run.
    static bool IsSkipped();
    static void SetIsSkipped(bool skipped);

    void Show();
    void Hide();
    void Skip();
    void NextOrOK();
    int IndexTutorial() const { return indexTutorial; }
    int PageCount() const { return static_cast<int>(_ui.tutorials.size()); }
    bool IsShowing() const { return _isShowing; }
    bool NextShown() const { return _ui.buttonNext && _ui.buttonNext->activeSelf(); }
    bool OkShown() const { return _ui.buttonOk && _ui.buttonOk->activeSelf(); }

    float duration = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPage(int index);
    void ResetPages();
    /// Unpauses and fades out; `then` runs when the fade ends.
    void FadeOut(std::function<void()> then);

    Layout _ui;
    int indexTutorial = 0;
    bool _isShowing = false;
    engine::TweenHandle _fade;
};
