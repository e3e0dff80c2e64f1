#pragma once
#include <string>

#include "engine/math/Vector.h"
#include "heroes/HeroType.h"

/// One hero of a round: its type, its board node (x = row, y = column) and its level.
class HeroGameInfo {
public:
    HeroGameInfo() = default;
    HeroGameInfo(HeroType type, engine::Vector2Int node, int level) : _type(type), _node(node), _level(level) {}

    HeroType Type() const { return _type; }
    engine::Vector2Int Node() const { return _node; }
    int Level() const { return _level; }

    /// "Aurora_(2, 3)_1".
    std::string ToString() const;
    /// A node as "(x, y)".
    static std::string NodeText(engine::Vector2Int node);

private:
    HeroType _type = HeroType::None;
    engine::Vector2Int _node;
    int _level = 0;
};
