#pragma once
#include <string>
#include <vector>

#include "match/HeroGameInfo.h"

/// The heroes of one round: an enemy wave, or a recorded line-up of the player.
class RoundData {
public:
    /// Two entries of the round on one node, by their indexes (first < second).
    struct SameNode {
        int first;
        int second;
        engine::Vector2Int node;
    };

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    int Hp() const { return _hp; }
    void SetHp(int hp) { _hp = hp; }
    const std::vector<HeroGameInfo>& DataHero() const { return _dataHeros; }

    void AddHero(const HeroGameInfo& info) { _dataHeros.push_back(info); }
    void Clear() { _dataHeros.clear(); }

    /// Every pair of entries that share a node, in (first, second) order.
    std::vector<SameNode> FindSameNodes() const;
    /// "id_hp".
    std::string ToString() const { return std::to_string(_id) + "_" + std::to_string(_hp); }

private:
    int _id = 0;  // neither id nor hp is stored
    int _hp = 0;
    std::vector<HeroGameInfo> _dataHeros;
};
