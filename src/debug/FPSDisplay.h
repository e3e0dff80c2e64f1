#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

/// The frame rate and the game's time scale, drawn over the screen while the debug layer shows.
class FPSDisplay : public engine::Behaviour {
public:
    enum class Anchor { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    static constexpr float kInset = 10.f;
    static constexpr float kBoxWidth = 100.f;

    Anchor anchor = Anchor::TopRight;
    int fontSize = 30;
    engine::Color color = engine::Color(1.f, 0.f, 0.f, 1.f);

    /// Takes one frame time into the smoothed value (frame times of 0 or less are skipped).
    void AddFrame(float frameTime);
    float SmoothedDeltaTime() const { return _deltaTime; }
    std::string FpsText() const;
    static std::string TimeScaleText(float scale);

protected:
    void Start() override;
    void Update() override;

private:
    void Layout();
    float _deltaTime = 0.f;
    engine::Ref<engine::Text> _fpsText, _scaleText;
};
