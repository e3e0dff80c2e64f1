#pragma once

namespace engine {
class Transform;
}

/// The match screen's player comforts, kept apart from the main layout: the battle meters panel
/// with its log and the top bar's METERS and UNDO buttons.
class ComfortHud {
public:
    /// `bar` is the top bar's own object, `popups` the canvas of the match's popups.
    static void Build(engine::Transform* bar, engine::Transform* popups);
};
