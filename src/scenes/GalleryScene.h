#pragma once

/// "Gallery": every generated icon, token, bar, star, colour and effect on one screen, for
/// reviewing the look and for the screenshot test.
class GalleryScene {
public:
    static constexpr const char* kName = "Gallery";
    static void Register();
    static void Build();
};
