#pragma once
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

/// The one place the shop, the bench and the sell popup put a message on screen. The messages
/// go to the match's shared floating text (the battle manager's TextNotification) once the
/// heads-up display provides it; until then they are logged as "notification: <text>".
class ShopNotice {
public:
    static void Show(const std::string& text, engine::RectTransform* parent, const engine::Vector3& anchoredPos);
};
