/*
 * Keeps the player's entry in step with the hit point event and can rearrange the panel by hit
 * points. Start records where the entries stand; those places then belong to the ranks, and
 * SortTest slides each entry to the place of its new rank.
 */
#include "ui/UIRankPLayerInfo.h"

#include <algorithm>

#include "debug/DebugKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"

void UIRankPLayerInfo::Awake() { EventHandler::onChangedHP.Add(this, &UIRankPLayerInfo::EventHandler_OnChangedHP); }

void UIRankPLayerInfo::Start() {
    const auto& level = GameManager::levelSelected.levelData;
    allPosRanking.clear();
    for (auto& p : players) {
        if (!p) continue;
        engine::RectTransform* rect = p->gameObject()->rectTransform();
        // Read before anything slides, so these stay the original places from first to last.
        allPosRanking.push_back(rect ? rect->anchoredPosition : engine::Vector2(0.f));
        if (level) {
            // Set before ShowHp, which divides by it; the bar therefore starts full.
            p->TotalHP = level->Hp();
            p->ShowHp(level->Hp());
        }
    }
    oldRankingplayers = players;
}

void UIRankPLayerInfo::OnDestroy() {
    EventHandler::onChangedHP.Remove(this, &UIRankPLayerInfo::EventHandler_OnChangedHP);
    sqAnimation.Kill();
}

void UIRankPLayerInfo::Update() {
    if (DebugKeys::Pressed("Space")) SortTest();
}

void UIRankPLayerInfo::EventHandler_OnChangedHP(int hp) {
    if (!players.empty() && players[0]) players[0]->ShowHp(hp);
}

void UIRankPLayerInfo::SortTest() {
    for (auto& p : players)
        if (p) p->ShowHp(engine::Random::Range(-5, 5));
    // Sorts a copy: players must keep its order, because the hit point event writes to entry 0.
    newRankingplayers = players;
    std::stable_sort(newRankingplayers.begin(), newRankingplayers.end(), [](const auto& a, const auto& b) {
        // Highest first, a missing entry counting as 0, and equal entries keep their order. Hit
        // points 2, -3, 4 give 4, 2, -3, so the third entry slides to the first place.
        return (a ? a->MyHp() : 0.f) > (b ? b->MyHp() : 0.f);
    });
    // Stops a sort still sliding; the new tweens start from wherever the entries are now.
    sqAnimation.Kill();
    sqAnimation = engine::Tween::NewSequence();
    sqAnimation.SetTarget(this);
    for (size_t i = 0; i < newRankingplayers.size() && i < allPosRanking.size(); ++i) {
        auto& p = newRankingplayers[i];
        if (!p) continue;
        engine::RectTransform* rect = p->gameObject()->rectTransform();
        if (!rect) continue;
        engine::Ref<engine::RectTransform> r = rect;
        sqAnimation.Join(engine::Tween::To(
            rect, [r] { return r ? r->anchoredPosition : engine::Vector2(0.f); },
            [r](engine::Vector2 v) { if (r) r->anchoredPosition = v; }, allPosRanking[i], kSortTime));
    }
    oldRankingplayers = newRankingplayers;
}
