#pragma once
#include <array>

#include "engine/math/Color.h"

/// Named colours (the CSS colours of the same names, alpha 1), the role colours of the debug
/// drawings and the engine's eight basic colours.
class MyColor {
public:
    /// (r / 255, g / 255, b / 255), alpha 1.
    static constexpr engine::Color RGB(int r, int g, int b) {
        return engine::Color(static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f);
    }

    static constexpr engine::Color Aqua = RGB(0, 255, 255);
    static constexpr engine::Color Azure = RGB(240, 255, 255);
    static constexpr engine::Color Black = RGB(0, 0, 0);
    static constexpr engine::Color Blue = RGB(0, 0, 255);
    static constexpr engine::Color BlueViolet = RGB(138, 43, 226);
    static constexpr engine::Color Brown = RGB(165, 42, 42);
    static constexpr engine::Color BurlyWood = RGB(222, 184, 135);
    static constexpr engine::Color Chocolate = RGB(210, 105, 30);
    static constexpr engine::Color Coral = RGB(255, 127, 80);
    static constexpr engine::Color Cyan = RGB(0, 255, 255);
    static constexpr engine::Color DarkBlue = RGB(0, 0, 139);
    static constexpr engine::Color DarkCyan = RGB(0, 139, 139);
    static constexpr engine::Color DarkGray = RGB(169, 169, 169);
    static constexpr engine::Color DarkGreen = RGB(0, 100, 0);
    static constexpr engine::Color DarkMagenta = RGB(139, 0, 139);
    static constexpr engine::Color DarkOrange = RGB(255, 140, 0);
    static constexpr engine::Color DarkRed = RGB(139, 0, 0);
    static constexpr engine::Color DarkViolet = RGB(148, 0, 211);
    static constexpr engine::Color ForestGreen = RGB(34, 139, 34);
    static constexpr engine::Color Gold = RGB(255, 215, 0);
    static constexpr engine::Color Gray = RGB(128, 128, 128);
    static constexpr engine::Color Green = RGB(0, 128, 0);
    static constexpr engine::Color GreenYellow = RGB(173, 255, 47);
    static constexpr engine::Color HotPink = RGB(255, 105, 180);
    static constexpr engine::Color Lime = RGB(0, 255, 0);
    static constexpr engine::Color LimeGreen = RGB(50, 205, 50);
    static constexpr engine::Color Magenta = RGB(255, 0, 255);
    static constexpr engine::Color Maroon = RGB(128, 0, 0);
    static constexpr engine::Color Navy = RGB(0, 0, 128);
    static constexpr engine::Color Olive = RGB(128, 128, 0);
    static constexpr engine::Color Orange = RGB(255, 165, 0);
    static constexpr engine::Color Pink = RGB(255, 192, 203);
    static constexpr engine::Color Purple = RGB(128, 0, 128);
    static constexpr engine::Color Red = RGB(255, 0, 0);
    static constexpr engine::Color Silver = RGB(192, 192, 192);
    static constexpr engine::Color Teal = RGB(0, 128, 128);
    static constexpr engine::Color Tomato = RGB(255, 99, 71);
    static constexpr engine::Color Violet = RGB(238, 130, 238);
    static constexpr engine::Color White = RGB(255, 255, 255);
    static constexpr engine::Color Yellow = RGB(255, 255, 0);

    // Roles of the debug drawings.
    static constexpr engine::Color Detect = Magenta;
    static constexpr engine::Color Attack = Red;
    static constexpr engine::Color Min = Blue;
    static constexpr engine::Color Max = Green;
    static constexpr engine::Color IdleDetect = Yellow;
    static constexpr engine::Color PatrolDetect = Purple;
    static constexpr engine::Color ChaseDetect = Cyan;
    static constexpr engine::Color SearchDetect = Silver;
    static constexpr engine::Color ChaseAttack = Magenta;

    /// The engine's basic colours (not the CSS ones): red, green, blue, yellow, magenta, cyan,
    /// grey, black.
    static constexpr std::array<engine::Color, 8> Colors = {
        engine::Color(1.f, 0.f, 0.f, 1.f),         engine::Color(0.f, 1.f, 0.f, 1.f),
        engine::Color(0.f, 0.f, 1.f, 1.f),         engine::Color(1.f, 0.92156863f, 0.015686275f, 1.f),
        engine::Color(1.f, 0.f, 1.f, 1.f),         engine::Color(0.f, 1.f, 1.f, 1.f),
        engine::Color(0.5f, 0.5f, 0.5f, 1.f),      engine::Color(0.f, 0.f, 0.f, 1.f)};
};
