#pragma once

/// The numbers of the generic popup's show transition.
class PopupTransition {
public:
    static constexpr float StartScaleFactor = 0.5f;
    static constexpr float ScaleDuration = 0.2f;
    static constexpr float FadeDuration = 0.2f;
};
