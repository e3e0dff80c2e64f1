#pragma once
#include <string>

/// A plain pair of whole numbers with a text form "x_y".
class Point {
public:
    Point() = default;
    Point(int x, int y) : _x(x), _y(y) {}
    int X() const { return _x; }
    int Y() const { return _y; }
    std::string ToString() const { return std::to_string(_x) + "_" + std::to_string(_y); }

private:
    int _x = 0;
    int _y = 0;
};
