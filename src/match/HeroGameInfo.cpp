#include "match/HeroGameInfo.h"

std::string HeroGameInfo::NodeText(engine::Vector2Int node) {
    return "(" + std::to_string(node.x) + ", " + std::to_string(node.y) + ")";
}

std::string HeroGameInfo::ToString() const {
    return std::string(::ToString(_type)) + "_" + NodeText(_node) + "_" + std::to_string(_level);
}
