#pragma once
#include <vector>

#include "engine/core/GameObject.h"

/// The help pages of the tutorial popup, drawn from the game's own shapes: buying, placing and
/// merging, traits. Each page is one object under `parent`, in page order.
class TutorialPages {
public:
    static std::vector<engine::GameObject*> Build(engine::Transform* parent);
};
