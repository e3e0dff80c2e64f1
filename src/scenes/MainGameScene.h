#pragma once
#include <memory>

#include "engine/math/Vector.h"
#include "presentation/BoardCameraFraming.h"

class ExpConfig;
class HeroFactory;
class MatchDataOfflineConfig;
class TimeGamePlayConfig;

/// Builds the "MainGame" scene: camera, asset registration, the board at the origin, the crystal,
/// the scene controller and the top bar's phase clock. Objects are created in the order their
/// start-ups rely on: the controller initialises the battle manager before the bar wires its
/// counters, and the listeners of the phase event register as shop, crystal, controller, bar.
class MainGameScene {
public:
    static constexpr const char* kName = "MainGame";
    static constexpr int kCells = 8;
    static constexpr float kEdgeDistance = 1.f;
    static constexpr engine::Vector3 kBoardPosition{0.f, 0.f, 0.f};
    static constexpr engine::Vector3 kBenchPosition{0.f, 0.f, -5.5f};
    /// Beside the bench's first slot: in front of the bench it would hide a slot and push the
    /// board further up the screen.
    static constexpr engine::Vector3 kCrystalPosition{-5.7f, 0.f, -5.5f};
    static constexpr engine::Vector3 kCameraPosition{0.f, 11.f, -11.f};
    /// The interface around the board: trait bar (left), match buttons (right), top bar, and the
    /// open shop's strip (bottom).
    static constexpr BoardCameraFraming::Insets kFramingInsets{140.f, 176.f, 146.f, 186.f};

    /// The configuration assets a match reads (the loaded content).
    struct Content {
        std::shared_ptr<HeroFactory> heroFactory;
        std::shared_ptr<const ExpConfig> expConfig;
        std::shared_ptr<const TimeGamePlayConfig> timeConfig;
        /// Waves used when no level has been selected.
        std::shared_ptr<const MatchDataOfflineConfig> defaultMatchData;
    };

    static void SetContent(Content content);
    static const Content& GetContent();
    /// Registers the scene's builder under kName.
    static void Register();
    static void Build();
};
