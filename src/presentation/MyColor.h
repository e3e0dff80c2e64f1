/*
 * Builds a table of named colours from byte values at compile time, then defines the debug roles
 * as copies of those entries. Names, roles and the basic array are constants, so reading them
 * needs no set-up. The array is written out by its own values: its green is full green, while the
 * named Green is half as bright.
 */
#pragma once
#include <array>

#include "engine/math/Color.h"

namespace mycolor_detail {
// Stands outside MyColor because a class's own static functions cannot be used in constant
// initialisers while the class is still being defined. Bytes(255, 165, 0) gives (1, 0.647, 0).
// Nothing is clamped: a value of 300 would give about 1.18.
constexpr engine::Color Bytes(int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f);
}
}  // namespace mycolor_detail

/// Named colours (the CSS colours of the same names, alpha 1), the role colours of the debug
/// drawings and the engine's eight basic colours.
class MyColor {
public:
    /// (r / 255, g / 255, b / 255), alpha 1.
    static constexpr engine::Color RGB(int r, int g, int b) { return mycolor_detail::Bytes(r, g, b); }

    // Aqua and Cyan are the same colour under two names, so a comparison cannot tell them apart.
    static constexpr engine::Color Aqua = mycolor_detail::Bytes(0, 255, 255);
    static constexpr engine::Color Azure = mycolor_detail::Bytes(240, 255, 255);
    static constexpr engine::Color Black = mycolor_detail::Bytes(0, 0, 0);
    static constexpr engine::Color Blue = mycolor_detail::Bytes(0, 0, 255);
    static constexpr engine::Color BlueViolet = mycolor_detail::Bytes(138, 43, 226);
    static constexpr engine::Color Brown = mycolor_detail::Bytes(165, 42, 42);
    static constexpr engine::Color BurlyWood = mycolor_detail::Bytes(222, 184, 135);
    static constexpr engine::Color Chocolate = mycolor_detail::Bytes(210, 105, 30);
    static constexpr engine::Color Coral = mycolor_detail::Bytes(255, 127, 80);
    static constexpr engine::Color Cyan = mycolor_detail::Bytes(0, 255, 255);
    static constexpr engine::Color DarkBlue = mycolor_detail::Bytes(0, 0, 139);
    static constexpr engine::Color DarkCyan = mycolor_detail::Bytes(0, 139, 139);
    // Lighter than Gray: 169 against 128, as in CSS.
    static constexpr engine::Color DarkGray = mycolor_detail::Bytes(169, 169, 169);
    static constexpr engine::Color DarkGreen = mycolor_detail::Bytes(0, 100, 0);
    static constexpr engine::Color DarkMagenta = mycolor_detail::Bytes(139, 0, 139);
    static constexpr engine::Color DarkOrange = mycolor_detail::Bytes(255, 140, 0);
    static constexpr engine::Color DarkRed = mycolor_detail::Bytes(139, 0, 0);
    static constexpr engine::Color DarkViolet = mycolor_detail::Bytes(148, 0, 211);
    static constexpr engine::Color ForestGreen = mycolor_detail::Bytes(34, 139, 34);
    static constexpr engine::Color Gold = mycolor_detail::Bytes(255, 215, 0);
    static constexpr engine::Color Gray = mycolor_detail::Bytes(128, 128, 128);
    // 128 / 255 is about 0.502, which the static_assert in the source file checks; changing this
    // value stops the build there.
    static constexpr engine::Color Green = mycolor_detail::Bytes(0, 128, 0);
    static constexpr engine::Color GreenYellow = mycolor_detail::Bytes(173, 255, 47);
    static constexpr engine::Color HotPink = mycolor_detail::Bytes(255, 105, 180);
    // Full green is called Lime here, so use this one where (0, 1, 0) is wanted.
    static constexpr engine::Color Lime = mycolor_detail::Bytes(0, 255, 0);
    static constexpr engine::Color LimeGreen = mycolor_detail::Bytes(50, 205, 50);
    static constexpr engine::Color Magenta = mycolor_detail::Bytes(255, 0, 255);
    // Maroon, Navy, Olive, Purple, Teal and Green use 128 where the full-strength colours use 255.
    static constexpr engine::Color Maroon = mycolor_detail::Bytes(128, 0, 0);
    static constexpr engine::Color Navy = mycolor_detail::Bytes(0, 0, 128);
    static constexpr engine::Color Olive = mycolor_detail::Bytes(128, 128, 0);
    static constexpr engine::Color Orange = mycolor_detail::Bytes(255, 165, 0);
    static constexpr engine::Color Pink = mycolor_detail::Bytes(255, 192, 203);
    static constexpr engine::Color Purple = mycolor_detail::Bytes(128, 0, 128);
    static constexpr engine::Color Red = mycolor_detail::Bytes(255, 0, 0);
    static constexpr engine::Color Silver = mycolor_detail::Bytes(192, 192, 192);
    static constexpr engine::Color Teal = mycolor_detail::Bytes(0, 128, 128);
    static constexpr engine::Color Tomato = mycolor_detail::Bytes(255, 99, 71);
    static constexpr engine::Color Violet = mycolor_detail::Bytes(238, 130, 238);
    static constexpr engine::Color White = mycolor_detail::Bytes(255, 255, 255);
    static constexpr engine::Color Yellow = mycolor_detail::Bytes(255, 255, 0);

    // Roles of the debug drawings.
    static constexpr engine::Color Detect = Magenta;
    // Roles copy the named constants, so they must stay below them, and changing a named colour
    // changes its roles too.
    static constexpr engine::Color Attack = Red;
    static constexpr engine::Color Min = Blue;
    // This is the darker CSS Green, not the full green of Colors.
    static constexpr engine::Color Max = Green;
    static constexpr engine::Color IdleDetect = Yellow;
    static constexpr engine::Color PatrolDetect = Purple;
    static constexpr engine::Color ChaseDetect = Cyan;
    static constexpr engine::Color SearchDetect = Silver;
    // The same Magenta as Detect, so these two roles look alike when drawn together.
    static constexpr engine::Color ChaseAttack = Magenta;

    /// The engine's basic colours (not the CSS ones): red, green, blue, yellow, magenta, cyan,
    /// grey, black.
    static constexpr std::array<engine::Color, 8> Colors = {
        engine::Color(1.f, 0.f, 0.f, 1.f),         engine::Color(0.f, 1.f, 0.f, 1.f),
        engine::Color(0.f, 0.f, 1.f, 1.f),         engine::Color(1.f, 0.92156863f, 0.015686275f, 1.f),
        engine::Color(1.f, 0.f, 1.f, 1.f),         engine::Color(0.f, 1.f, 1.f, 1.f),
        engine::Color(0.5f, 0.5f, 0.5f, 1.f),      engine::Color(0.f, 0.f, 0.f, 1.f)};
};
