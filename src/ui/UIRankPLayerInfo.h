#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "ui/UIBase.h"
#include "ui/UIPlayerInfo.h"

/// The hit point panel. Entry 0 is the player; the others only take part in the space-key sorter.
class UIRankPLayerInfo : public UIBase {
public:
    void SetPlayers(std::vector<engine::Ref<UIPlayerInfo>> players) { this->players = std::move(players); }
    const std::vector<engine::Ref<UIPlayerInfo>>& Players() const { return players; }
    void EventHandler_OnChangedHP(int hp);
    /// Random hit points for every entry, then each slides to the place of its new rank.
    void SortTest();

    static constexpr float kSortTime = 0.2f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<UIPlayerInfo>> players;
    std::vector<engine::Ref<UIPlayerInfo>> oldRankingplayers;
    std::vector<engine::Ref<UIPlayerInfo>> newRankingplayers;
    std::vector<engine::Vector2> allPosRanking;
    engine::Sequence sqAnimation;
};
