/*
 * Shows the figures recorded by BattleMeters either as two sorted lists of unit rows or as a
 * scrolling text log. Battle status events open and close the panel, and Update runs the closing
 * timer and redraws while it is open. Refresh is the common path for drawing: it picks the view by
 * _logShown and reads the records anew each time. SetLayout has to supply the widgets first; a
 * widget that is absent is skipped.
 */
#include "ui/BattleMetersPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "match/BattleMeters.h"
#include "match/EventHandler.h"

namespace {

// Pads to a fixed width of five characters before the unit, so 3 becomes "  3.0s" and 12.5 becomes
// " 12.5s".
std::string Seconds(float t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5.1fs", static_cast<double>(t));
    return buf;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void BattleMetersPanel::SetLayout(Layout layout) {
    _ui = std::move(layout);
    if (engine::Scrollbar* bar = _ui.logScroll.Get()) {
        // The listener holds a checked reference instead of a bare this, since the scrollbar may
        // still call it after the panel is gone.
        engine::Ref<BattleMetersPanel> self = this;
        bar->onValueChanged.AddListener([self](float v) {
            if (self) self->ScrollLog(v);
        });
    }
    Hide();
}

void BattleMetersPanel::Awake() {
    EventHandler::onStatusBattleUpdated.Add(this, &BattleMetersPanel::EventHandler_OnStatusBattleUpdated);
}

void BattleMetersPanel::OnDestroy() {
    // Removes the same object and method pair that Awake added, so the static event keeps no
    // pointer to a destroyed panel.
    EventHandler::onStatusBattleUpdated.Remove(this, &BattleMetersPanel::EventHandler_OnStatusBattleUpdated);
}

void BattleMetersPanel::EventHandler_OnStatusBattleUpdated(StatusBattle status) {
    if (status == StatusBattle::EndRound) {
        // A panel the player opened stays as it is; otherwise the round's figures come up briefly.
        if (!_showing) Show(kAutoShowSeconds);
    } else if (status == StatusBattle::Prepare) {
        Hide();  // never left lying over the shop and the board when buying starts
    }
}

void BattleMetersPanel::Show(float autoCloseSeconds) {
    _showing = true;
    // Set before ShowLog(false), which leaves the timer alone; 0 means no automatic closing.
    _autoCloseLeft = autoCloseSeconds;
    if (engine::CanvasGroup* g = _ui.group.Get()) {
        g->SetAlpha(1.f);
        g->SetBlocksRaycasts(true);
        g->SetInteractable(true);
    }
    SetShown(_ui.box, true);
    // Each opening starts on the meters, even if the log was in view last time, and this call also
    // fills the rows.
    ShowLog(false);
}

void BattleMetersPanel::Hide() {
    _showing = false;
    // Drops a running countdown so it cannot carry over into the next opening.
    _autoCloseLeft = 0.f;
    if (engine::CanvasGroup* g = _ui.group.Get()) {
        g->SetAlpha(0.f);
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
    }
    SetShown(_ui.box, false);
}

void BattleMetersPanel::Toggle() {
    if (_showing)
        Hide();
    else
        Show();
}

// Switching back to the meters does not restore a countdown that the log cancelled.
void BattleMetersPanel::ShowLog(bool log) {
    _logShown = log;
    SetShown(_ui.metersView, !log);
    SetShown(_ui.logView, log);
    if (_ui.tabCaption) _ui.tabCaption->SetText(log ? "METERS" : "LOG");
    // Looking at the log is reading, not glancing: it stays until closed.
    if (log) _autoCloseLeft = 0.f;
    Refresh();
}

void BattleMetersPanel::Update() {
    if (!_showing) return;
    // Unscaled time keeps the countdown in real seconds when the game speed changes.
    float dt = engine::Time::unscaledDeltaTime();
    if (_autoCloseLeft > 0.f) {
        _autoCloseLeft -= dt;
        if (_autoCloseLeft <= 0.f) {
            Hide();
            return;
        }
    }
    // Followed live a few times a second: the deciding blow and the crystal strikes come late.
    _refreshLeft -= dt;
    if (_refreshLeft > 0.f) return;
    _refreshLeft = 0.25f;
    Refresh();
}

void BattleMetersPanel::Refresh() {
    const BattleMeters::Round* last = BattleMeters::Last();
    if (_ui.title) {
        std::string title = _logShown ? "BATTLE LOG" : "BATTLE METERS";
        if (last && !_logShown) title += " - ROUND " + std::to_string(last->round);
        _ui.title->SetText(title);
    }
    if (_logShown) {
        FillLog();
        return;
    }
    // Starting at 1 keeps the bar division valid when nobody has dealt damage. Both sides share
    // this maximum, so their bars can be compared with each other.
    int maxDealt = 1;
    if (last)
        for (const BattleMeters::Entry& e : last->entries) maxDealt = std::max(maxDealt, e.dealt);
    FillSide(_ui.player, false, maxDealt);
    FillSide(_ui.enemy, true, maxDealt);
}

// Fills the widget rows of one side from the last round. Rows without a unit are hidden, and units
// beyond the number of rows are not displayed.
void BattleMetersPanel::FillSide(std::vector<Row>& rows, bool enemy, int maxDealt) {
    std::vector<const BattleMeters::Entry*> side;
    if (const BattleMeters::Round* last = BattleMeters::Last())
        for (const BattleMeters::Entry& e : last->entries)
            if ((e.side == EntityType::Enemy) == enemy) side.push_back(&e);
    // Stable, so units with equal damage keep their recorded order and do not swap places between
    // refreshes.
    std::stable_sort(side.begin(), side.end(), [](auto* a, auto* b) { return a->dealt > b->dealt; });
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        bool used = i < side.size();
        SetShown(row.root, used);
        if (!used) continue;
        const BattleMeters::Entry& e = *side[i];
        if (row.portrait && _ui.portrait) row.portrait->SetSprite(_ui.portrait(e.type));
        if (row.portrait) row.portrait->SetColor(e.alive ? engine::Color::White() : engine::Color(0.45f, 0.45f, 0.45f, 1.f));
        if (row.name) row.name->SetText(BattleMeters::DisplayName(e));
        // With a maximum of 200, a unit that dealt 80 fills 0.4 of its bar.
        if (row.bar) row.bar->SetFillAmount(static_cast<float>(e.dealt) / static_cast<float>(maxDealt));
        if (row.dealt) row.dealt->SetText(std::to_string(e.dealt));
        if (row.figures) {
            std::string f = "taken " + std::to_string(e.taken) + "  healed " + std::to_string(e.healed);
            if (e.shielded > 0) f += "  shield " + std::to_string(e.shielded);
            f += "  kills " + std::to_string(e.kills) + "  " + std::to_string(static_cast<int>(std::lround(e.timeAlive))) +
                 "s" + (e.alive ? "" : " (fell)");
            row.figures->SetText(f);
        }
    }
}

void BattleMetersPanel::FillLog() {
    _logLines.clear();
    const auto& rounds = BattleMeters::Rounds();
    // Rounds are walked backwards to put the newest on top, while the lines inside a round keep
    // their recorded order.
    for (auto it = rounds.rbegin(); it != rounds.rend(); ++it) {
        _logLines.push_back("- Round " + std::to_string(it->round) + " -");
        for (const BattleMeters::LogLine& line : it->log) _logLines.push_back(Seconds(line.time) + "  " + line.text);
    }
    if (_logLines.empty()) _logLines.push_back("No battle fought yet.");
    // The scroll offset is kept across refills, so a live refresh does not throw the reader back
    // to the top.
    ShowLogWindow();
}

// Maps the bar's 0 to 1 onto the lines that do not fit. With 40 lines and 15 in view, 25 are
// hidden, so 0.5 gives 12.5, rounded to offset 13. If all lines fit, the offset is 0.
void BattleMetersPanel::ScrollLog(float value) {
    int hidden = std::max(0, static_cast<int>(_logLines.size()) - kLogLinesShown);
    _logOffset = static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * static_cast<float>(hidden)));
    ShowLogWindow();
}

void BattleMetersPanel::ShowLogWindow() {
    int count = static_cast<int>(_logLines.size());
    // Clamped again here because the log may have become shorter since the offset was set.
    _logOffset = std::clamp(_logOffset, 0, std::max(0, count - kLogLinesShown));
    std::string text;
    for (int i = _logOffset; i < std::min(count, _logOffset + kLogLinesShown); ++i) {
        if (!text.empty()) text += '\n';
        text += _logLines[static_cast<size_t>(i)];
    }
    if (_ui.logText) _ui.logText->SetText(text);
    if (engine::Scrollbar* bar = _ui.logScroll.Get()) {
        bar->gameObject()->SetActive(count > kLogLinesShown);
        // The handle covers the visible share: 15 of 40 lines give 0.375.
        if (count > kLogLinesShown) bar->SetSize(static_cast<float>(kLogLinesShown) / static_cast<float>(count));
    }
}
