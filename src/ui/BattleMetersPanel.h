#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "heroes/HeroType.h"
#include "match/StatusBattle.h"
#include "ui/UIBase.h"

/// The meters panel of a match: a bar per unit of the last battle, sorted by damage dealt, the
/// player's side and the enemy's, and behind a tab the battle log of the last three rounds. It
/// opens by itself for a few seconds when a round is decided and from the top bar at any time.
class BattleMetersPanel : public UIBase {
public:
    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> portrait, bar;
        engine::Ref<engine::Text> name, dealt, figures;
    };
    struct Layout {
        engine::Ref<engine::CanvasGroup> group;
        /// The panel itself: inactive while hidden, so its buttons are out of play.
        engine::Ref<engine::GameObject> box;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::GameObject> metersView, logView;
        std::vector<Row> player, enemy;
        engine::Ref<engine::Text> logText, tabCaption;
        engine::Ref<engine::Scrollbar> logScroll;
        /// A unit type's portrait.
        std::function<engine::SpritePtr(HeroType)> portrait;
    };
    void SetLayout(Layout layout);

    static constexpr float kAutoShowSeconds = 4.f;
    static constexpr int kLogLinesShown = 15;

    /// Opens on the meters; with a time above 0 it closes by itself after that many real seconds.
    void Show(float autoCloseSeconds = 0.f);
    void Hide();
    /// The top bar's button: opens, or closes when open.
    void Toggle();
    /// The tab between the meters and the log.
    void ShowLog(bool log);
    bool IsShowing() const { return _showing; }
    bool IsLogShown() const { return _logShown; }
    /// The log's lines, newest round first, as shown when scrolled through.
    const std::vector<std::string>& LogLines() const { return _logLines; }
    /// First log line in view.
    int LogOffset() const { return _logOffset; }
    void ScrollLog(float value);

    void EventHandler_OnStatusBattleUpdated(StatusBattle status);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Refresh();
    void FillSide(std::vector<Row>& rows, bool enemy, int maxDealt);
    void FillLog();
    void ShowLogWindow();

    Layout _ui;
    bool _showing = false;
    bool _logShown = false;
    float _autoCloseLeft = 0.f;
    float _refreshLeft = 0.f;
    std::vector<std::string> _logLines;
    int _logOffset = 0;
};
