#include "match/HeroGameInfo.h"

std::string HeroGameInfo::NodeText(engine::Vector2Int node) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + std::string.
    std::string text = "(";
    text += std::to_string(node.x);
    text += ", ";
    text += std::to_string(node.y);
    text += ")";
    return text;
}

std::string HeroGameInfo::ToString() const {
    return std::string(::ToString(_type)) + "_" + NodeText(_node) + "_" + std::to_string(_level);
}
