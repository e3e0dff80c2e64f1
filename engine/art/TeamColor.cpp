#include "engine/art/TeamColor.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool TeamColor::IsTeamPixel(uint8_t r, uint8_t g, uint8_t b) {
    // Red the brightest, blue between: hue from about 310 to 345 degrees, clearly saturated.
    if (r <= b || b <= g || r < 24) return false;
    float max = r, min = g;
    float saturation = (max - min) / max;
    if (saturation < 0.33f) return false;
    float hue = 360.f + 60.f * (static_cast<float>(g) - static_cast<float>(b)) / (max - min);
    return hue >= 310.f && hue <= 345.f;
}

void TeamColor::Apply(ImageBuffer& image, const Color& team) {
    std::vector<uint8_t>& px = image.pixels();
    const float tr = team.r * 255.f, tg = team.g * 255.f, tb = team.b * 255.f;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        uint8_t r = px[i], g = px[i + 1], b = px[i + 2];
        if (px[i + 3] == 0 || !IsTeamPixel(r, g, b)) continue;
        // Shade from the red channel (the ramp's brightness), paleness from green (its tints
        // rise toward white through green).
        float shade = static_cast<float>(r) / static_cast<float>(kMidR);
        float pale = static_cast<float>(g) / static_cast<float>(r);
        float white = static_cast<float>(r);
        auto mix = [&](float c) {
            float dark = std::min(c * shade, 255.f);
            return static_cast<uint8_t>(std::lround(std::clamp(dark + (white - dark) * pale, 0.f, 255.f)));
        };
        px[i] = mix(tr);
        px[i + 1] = mix(tg);
        px[i + 2] = mix(tb);
    }
}

}  // namespace engine
