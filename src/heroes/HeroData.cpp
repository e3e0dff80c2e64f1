#include "heroes/HeroData.h"

#include <charconv>

namespace {

// Shortest text that reads back as the same float, so 5 prints as "5" and 2.5 as "2.5".
std::string FloatText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string HeroData::ToString() const {
    return std::to_string(_hp) + "_" + std::to_string(_damageMin) + "_" + std::to_string(_damageMax) + "_" +
           FloatText(_armor);
}
